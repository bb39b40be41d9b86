/*
 * Answers a player failure by finding the step-runner level above this object and finishing it as
 * failed; the failure context goes unread, and outside such a level there is only a warning.
 */
#include "game/flow/FailLevelFailureBehavior.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

void FailLevelFailureBehavior::fail(FailureContext& /*context*/) {
  if (auto* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true)) level->finishLevelWithFailure();
  else engine::Log::warning("FailLevelFailureBehavior on " + object().name() + " is in no step level");
}

namespace {

const engine::TypeRegistration<FailLevelFailureBehavior, PlayerFailureBehavior> registration(
    "FailLevelFailureBehavior");

}  // namespace
}  // namespace vandoly
