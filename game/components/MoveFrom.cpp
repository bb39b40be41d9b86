/*
 * Builds a starting pose from a reference and tweens the object from there to the pose it holds at
 * activation, collecting the handles so that they can be killed together.
 */
#include "game/components/MoveFrom.h"

#include "engine/tween/TransformTweens.h"
#include "game/components/MoveGoal.h"

namespace vandoly {

using engine::TransformTweens;

void MoveFrom::onActivate() {
  if (!movedObject) return;
  engine::Transform& moved = *movedObject;
  const engine::Transform& reference = optionalOrigin ? *optionalOrigin : transform();
  const engine::Vec3 start =
      MoveGoal::position(reference, moved, localSpace, multiplier, {ignoreAxisX, ignoreAxisY, ignoreAxisZ});
  const engine::Quat startRotation = MoveGoal::rotation(reference, localSpace);
  // The same localSpace flag picks both the start value and the tween, since the two must be in
  // one space; from() makes the given value the start instead of the end.
  tweens.emplace_back(
      (localSpace ? TransformTweens::localMove(moved, start, duration) : TransformTweens::move(moved, start, duration))
          .from()
          .setEase(ease));
  if (rotate)
    tweens.emplace_back((localSpace ? TransformTweens::localRotateQuaternion(moved, startRotation, duration)
                                    : TransformTweens::rotateQuaternion(moved, startRotation, duration))
                            .from());
}

void MoveFrom::killTween() { MoveGoal::killAll(tweens); }

}  // namespace vandoly
