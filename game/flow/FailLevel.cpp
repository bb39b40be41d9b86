/*
 * Waits out the delay in a coroutine, then looks up the hierarchy for the enclosing level and ends
 * it as failed, or logs a warning when there is none.
 */
#include "game/flow/FailLevel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/common/TransformExtensions.h"

namespace vandoly {

engine::Routine FailLevel::doFail() {
  co_await engine::waitSeconds(delay);
  if (Level* level = TransformExtensions::findLevelParent(transform())) level->finishLevelWithFailure();
  else engine::Log::warning("FailLevel on " + object().name() + " is in no level");
}

namespace {

const engine::TypeRegistration<FailLevel, engine::Behaviour> registration(
    "FailLevel", [](auto& t) { t.field("delay", &FailLevel::delay); });

}  // namespace
}  // namespace vandoly
