/*
 * Looks up the animator at creation and restarts its current state at a random point on
 * activation.
 */
#include "game/posing/PlayAnimationFromRandomTime.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlayAnimationFromRandomTime, engine::Behaviour> registration(
    "PlayAnimationFromRandomTime", [](auto&) {});

}  // namespace

void PlayAnimationFromRandomTime::onCreate() { animator = object().getComponent<engine::Animator>(); }

void PlayAnimationFromRandomTime::onActivate() {
  if (!missing_.check(animator, *this, "animator")) return;
  // The offset is a fraction of the state's length: a draw of 0.25 starts a quarter of the way in.
  animator->play(animator->currentStateInfo(0).fullPathHash, 0, engine::Random::shared().range(0.0f, 1.0f));
}

}  // namespace vandoly
