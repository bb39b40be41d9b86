/*
 * Holds what the tween components share: starting on activation and reporting a missing target.
 */
#include "game/components/TweenBehavior.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TweenBehavior, engine::Behaviour> registration("TweenBehavior", [](auto& t) {
  t.field("runOnEnable", &TweenBehavior::runOnEnable);
});

}  // namespace

void TweenBehavior::onActivate() {
  // The result can be dropped, null included, because a built tween plays on its own.
  if (runOnEnable) getTween();
}

// Returns null so that a getTween can log and leave in one return statement.
engine::Tween* TweenBehavior::noTarget() const {
  engine::Log::error("Tween on " + object().name() + " has no target to tween");
  return nullptr;
}

}  // namespace vandoly
