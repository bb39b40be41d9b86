/*
 * Takes the end pose once, when the component is activated, then either writes it straight to the
 * moved object or starts tweens towards it. A reference that moves afterwards is not followed.
 */
#include "game/components/MoveTo.h"

#include "engine/tween/TransformTweens.h"
#include "game/components/MoveGoal.h"

namespace vandoly {

using engine::TransformTweens;

void MoveTo::onActivate() {
  if (!movedObject) return;
  engine::Transform& moved = *movedObject;
  const engine::Transform& reference = optionalTarget ? *optionalTarget : transform();
  // Both goals are copied before anything is written, so the reference may be the moved object
  // itself.
  const engine::Vec3 goal =
      MoveGoal::position(reference, moved, localSpace, multiplier, {ignoreAxisX, ignoreAxisY, ignoreAxisZ});
  const engine::Quat goalRotation = MoveGoal::rotation(reference, localSpace);
  // This path adds nothing to tweens, so killTween() cannot undo it.
  if (duration == 0.0f) {
    if (localSpace) {
      moved.setLocalPosition(goal);
      if (rotate) moved.setLocalRotation(goalRotation);
    } else {
      moved.setPosition(goal);
      if (rotate) moved.setRotation(goalRotation);
    }
    return;
  }
  // Appended, not replaced: with killTweenOnDisable off, a second activation adds its handles to
  // the earlier ones.
  tweens.emplace_back(
      (localSpace ? TransformTweens::localMove(moved, goal, duration) : TransformTweens::move(moved, goal, duration))
          .setEase(ease));
  if (rotate)
    tweens.emplace_back(localSpace ? TransformTweens::localRotateQuaternion(moved, goalRotation, duration)
                                   : TransformTweens::rotateQuaternion(moved, goalRotation, duration));
}

// The object stays at the pose the tweens had reached; it does not jump to the goal.
void MoveTo::killTween() { MoveGoal::killAll(tweens); }

}  // namespace vandoly
