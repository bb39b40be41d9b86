#pragma once
// Carries targetToSnap round a circle of `radius` about this object (in the
// world's horizontal plane, or in this object's own axes with localSpace).
// On activation the angle is read from where the target stands. Each frame
// the angle advances by the arc of movementDelta units, times the global
// time scale (a step per frame, not per second: faster frame rates go
// faster); the step is cached and worked out again only when movementDelta
// changes, so a new radius alone keeps the old step. Then the target moves
// toward its point on the circle, at most maxDistanceMovedPerSecond units per
// second with `smooth`, facing its movement with rotateToMovement. It closes
// on the circle even while the angle stands still (time scale 0, stop()).
// A radius of 0 has no angle to step: the target closes on the centre.
// moveToAngle(degrees) swings the angle there over 2 s (out-sine), placing
// the target on the circle at its own height at each step.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace vandoly {

class MoveConstantlyAroundCircle : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> targetToSnap;
  float radius = 0.0f;
  bool rotateToMovement = false;
  bool smooth = true;
  float maxDistanceMovedPerSecond = 1.0f;
  float movementDelta = 1.0f;  // arc length per frame at time scale 1; 0 stops
  float currentMoveDelta = 0.0f;
  float angleDeltaRadians = 0.0f;
  float currentAngleRadians = 0.0f;
  bool localSpace = false;

  void onActivate() override;
  void onUpdate() override;
  void moveToAngle(float angle);
  void stop() { movementDelta = 0.0f; }

 private:
  engine::Vec3 circleOffset(float angleRadians) const;
  void advanceAngle();
};

}  // namespace vandoly
