/*
 * Computes one facing rotation and uses it either as a tween's goal or directly each frame.
 */
#include "game/components/RotateToFaceTarget.h"

#include "engine/math/Rotation.h"
#include "engine/tween/TransformTweens.h"

namespace vandoly {

// Both references must be set; the two callers check them first.
engine::Quat RotateToFaceTarget::facingRotation() {
  // From the origin to a target at (3, 5, 4) with y flagged, d becomes (3, 0, 4).
  engine::Vec3 d = targetToFace->position() - rotatedObject->position();
  if (ignoreAxis.x) d.x = 0.0f;
  if (ignoreAxis.y) d.y = 0.0f;
  if (ignoreAxis.z) d.z = 0.0f;
  offsetQuaternion = engine::math::fromEuler(offset);
  // Multiplied on the right, so the offset turns about the axes of the facing, not the world's.
  return engine::math::lookRotation(d) * offsetQuaternion;
}

void RotateToFaceTarget::onActivate() {
  if (!targetToFace || !rotatedObject) return;
  // The goal is fixed here; the tween does not follow a moving target.
  engine::TransformTweens::rotateQuaternion(*rotatedObject, facingRotation(), duration);
}

void RotateToFaceTarget::onUpdate() {
  if (rotateConstantlyInUpdate && targetToFace && rotatedObject) rotatedObject->setRotation(facingRotation());
}

}  // namespace vandoly
