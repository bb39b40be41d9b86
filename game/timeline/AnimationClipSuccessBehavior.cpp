/*
 * Begins the success first, so a missing clip or animator skips only the animation; speed 1 then
 * lets the state run.
 */
#include "game/timeline/AnimationClipSuccessBehavior.h"

#include "engine/animation/Animator.h"
#include "game/timeline/Character.h"

namespace vandoly {

void AnimationClipSuccessBehavior::succeed(Character& player) {
  beginSuccess(player);
  engine::Animator* animator = player.animator.get();
  if (!clip || !animator) return;
  animator->play(clip->name);
  animator->setSpeed(1.0f);
}

}  // namespace vandoly
