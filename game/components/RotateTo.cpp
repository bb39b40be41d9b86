/*
 * Starts a rotation tween at each activation and keeps its handle so that it can be stopped later.
 */
#include "game/components/RotateTo.h"

#include "engine/tween/TransformTweens.h"
#include "game/components/MoveGoal.h"

namespace vandoly {

void RotateTo::onActivate() {
  if (!rotatedObject) return;
  using engine::TransformTweens;
  // Read once, so the tween does not follow a reference that turns later.
  const engine::Quat goal = (optionalTarget ? *optionalTarget : transform()).rotation();
  tweens.emplace_back((localSpace ? TransformTweens::localRotateQuaternion(*rotatedObject, goal, duration)
                                  : TransformTweens::rotateQuaternion(*rotatedObject, goal, duration))
                          .setEase(ease));
}

// Leaves the object at the rotation reached so far.
void RotateTo::killTween() { MoveGoal::killAll(tweens); }

}  // namespace vandoly
