/*
 * Moves a target round a circle by keeping one shared angle and steering toward the point it
 * gives. Activation reads the angle from the target's position, and each update advances it and
 * then moves the target. moveToAngle() drives the same angle through a tween and places the target
 * directly, without the speed limit.
 */
#include "game/components/MoveConstantlyAroundCircle.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"

namespace vandoly {

namespace {
constexpr float kTwoPi = 2.0f * engine::math::kPi;
}

void MoveConstantlyAroundCircle::onActivate() {
  if (!targetToSnap) return;
  const engine::Vec3 u = engine::math::normalized(targetToSnap->position() - transform().position());
  // The argument order puts angle 0 on +z and a quarter turn on +x, matching the sine on x and
  // cosine on z in circleOffset().
  currentAngleRadians = std::atan2(u.x, u.z);
}

engine::Vec3 MoveConstantlyAroundCircle::circleOffset(float angleRadians) const {
  const engine::Vec3 offset(std::sin(angleRadians) * radius, 0.0f, std::cos(angleRadians) * radius);
  return localSpace ? transform().transformVector(offset) : offset;
}

void MoveConstantlyAroundCircle::advanceAngle() {
  if (movementDelta == 0.0f) return;
  if (!engine::math::approximately(movementDelta, currentMoveDelta)) {
    // With movementDelta 1 and radius 2 the step is 0.5 radians per frame.
    currentMoveDelta = movementDelta;
    // The angle of an arc that long; a circle of radius 0 has none.
    angleDeltaRadians = radius != 0.0f ? movementDelta / (radius * kTwoPi) * kTwoPi : 0.0f;
  }
  currentAngleRadians += angleDeltaRadians * engine::Time::timeScale();
  // Brings the angle back into one turn, so 6.4 becomes about 0.117; a single correction is enough
  // for steps shorter than a full turn.
  if (currentAngleRadians > kTwoPi) currentAngleRadians -= kTwoPi;
  if (currentAngleRadians < 0.0f) currentAngleRadians += kTwoPi;
}

void MoveConstantlyAroundCircle::onUpdate() {
  if (!targetToSnap) return;
  advanceAngle();
  const engine::Vec3 centre = transform().position();
  // The gap between the wanted and the present offset from the centre, so any drift off the circle
  // is corrected too.
  engine::Vec3 step = circleOffset(currentAngleRadians) - (targetToSnap->position() - centre);
  if (smooth) step = engine::math::clampMagnitude(step, maxDistanceMovedPerSecond * engine::Time::deltaTime());
  targetToSnap->setPosition(targetToSnap->position() + step);
  // Standing still gives no direction to face.
  if (rotateToMovement && engine::math::sqrMagnitude(step) > 0.0f)
    targetToSnap->setRotation(engine::math::lookRotation(engine::math::normalized(step)));
}

void MoveConstantlyAroundCircle::moveToAngle(float angle) {
  // The value runs straight between the two numbers, not the shorter way round: from 350 to 10
  // degrees it goes back through 340.
  engine::Tweens::value(currentAngleRadians, angle * engine::math::kDegToRad, 2.0f,
                        [this](float theta) {
                          currentAngleRadians = theta;
                          if (!targetToSnap) return;
                          const engine::Vec3 centre = transform().position();
                          const engine::Vec3 offset = circleOffset(theta);
                          targetToSnap->setPosition(
                              {centre.x + offset.x, targetToSnap->position().y, centre.z + offset.z});
                        })
      .setTarget(this)
      .setEase(engine::Ease::OutSine);
}

}  // namespace vandoly
