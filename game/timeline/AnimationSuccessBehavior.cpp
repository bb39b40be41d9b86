/*
 * Runs the shared success start even when there is no trigger or animator, and only then touches
 * the animation.
 */
#include "game/timeline/AnimationSuccessBehavior.h"

#include "engine/animation/Animator.h"
#include "game/timeline/Character.h"

namespace vandoly {

void AnimationSuccessBehavior::succeed(Character& player) {
  beginSuccess(player);
  engine::Animator* animator = player.animator.get();
  if (animationTrigger.empty() || !animator) return;
  animator->setTrigger(animationTrigger);
  animator->applyRootMotion = applyRootMotion;
  // Posing a step leaves the animator's speed at 0, at which the triggered state would not
  // advance.
  animator->setSpeed(1.0f);
}

}  // namespace vandoly
