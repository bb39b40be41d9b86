/*
 * Splits the finger's travel since touch-down into a part along the line and a part across it,
 * damps the second, softens the ends and passes the result to TouchPlane to broadcast.
 * handleTouchDown has to record the start position and the control point first, because both the
 * split and the end test measure from them.
 */
#include "game/posing/TouchLine.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "game/posing/InputManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TouchLine, TouchPlane> registration("TouchLine", [](auto& t) {
  t.field("sideMovementToleranceScale", &TouchLine::sideMovementToleranceScale)
      .field("allowSnapToLine", &TouchLine::allowSnapToLine)
      .field("avoidGoingBeyondLineStart", &TouchLine::avoidGoingBeyondLineStart)
      .field("length", &TouchLine::length)
      .field("controlPoint", &TouchLine::controlPoint)
      .operation("avoidCrossingLineStart", &TouchLine::avoidCrossingLineStart);
});

}  // namespace

void TouchLine::handleTouchDown(bool touchDown) {
  // The base call notifies the toggle listeners first, so a controlPoint written by one of them is
  // already in place when it is read below.
  TouchPlane::handleTouchDown(touchDown);
  if (!touchDown) {
    positionOffsetForSnappingEnds = engine::Vec3(0.0f);
    return;
  }
  if (inputManager) touchStartWorldPosition = getTouchPositionOnPlane(inputManager->startTouch);
  if (engine::Transform* point = controlPoint.get()) positionOffsetForSnappingEnds = point->position();
}

void TouchLine::handleTouchMoved(engine::Vec3 touchWorldPosition) {
  if (!allowSnapToLine) {
    TouchPlane::handleTouchMoved(touchWorldPosition);
    return;
  }
  const engine::Vec3 d = touchWorldPosition - touchStartWorldPosition;
  const engine::Vec3 along = engine::math::project(d, transform().right());
  const engine::Vec3 side = engine::math::project(d, transform().up());
  // Movement along the forward axis is in neither part and is dropped.
  TouchPlane::handleTouchMoved(snapToEnds(touchStartWorldPosition + along + side * sideMovementToleranceScale));
}

engine::Vec3 TouchLine::snapToEnds(engine::Vec3 p) const {
  if (engine::math::approximatelyEqual(positionOffsetForSnappingEnds, engine::Vec3(0.0f)) ||
      (length <= 0.0f && !avoidGoingBeyondLineStart))
    return p;
  const engine::Vec3 r = transform().right();
  // Where the control point would be if it had moved as far as the finger has since touch-down.
  const engine::Vec3 c = p + (positionOffsetForSnappingEnds - touchStartWorldPosition);
  const engine::Vec3 d = c - transform().position();
  const float s = engine::math::dot(d, r);
  const engine::Vec3 q = engine::math::project(d, r);
  const float reach = 2.0f * length;  // the most that passes beyond an end, before the tolerance share
  if (length > 0.0f && s > length) {
    const engine::Vec3 e = q - r * length;
    // With length 2, tolerance 0.3 and s = 7, e is 5 long and is cut to the reach of 4. Taking off
    // 5 and adding back 4 × 0.3 puts the control point at 3.2 along the line.
    const engine::Vec3 kept = engine::math::magnitude(e) > reach ? r * reach : e;
    return p - e + kept * sideMovementToleranceScale;
  }
  if (s < 0.0f && avoidGoingBeyondLineStart) {
    // With length 0 the reach is 0, so nothing of q is kept and the start becomes a hard stop.
    const engine::Vec3 kept = engine::math::magnitude(q) > reach ? r * -reach : q;
    return p - q + kept * sideMovementToleranceScale;
  }
  return p;
}

engine::Vec3 TouchLine::snapToLine(engine::Vec3 worldPosition) {
  if (!allowSnapToLine) return snapToPlane(worldPosition);
  const engine::Vec3 o = transform().position();
  const engine::Vec3 r = transform().right();
  const float s = engine::math::dot(worldPosition - o, r);
  if (length > 0.0f && s > length) return o + r * length;
  if (s < 0.0f && avoidGoingBeyondLineStart) return o;
  return o + r * s;
}

// Only the end's distance along the right axis counts; an end beside the line gives the length to
// its foot on it.
void TouchLine::setLineEnd(engine::Vec3 end) { length = engine::math::dot(end - transform().position(), transform().right()); }

}  // namespace vandoly
