/*
 * Steers a control point through a stored target: the touch handlers write only the target and the
 * touch start, while tick moves the point and, once the finger is up, draws the target in until it
 * clears it. updateType picks which one of the three update callbacks runs tick, so the chase
 * advances once per chosen callback. Stopping and resuming also work through the target, by
 * putting it back on the point.
 */
#include "game/posing/ChaseTouchGuidePoint.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"
#include "game/posing/TouchPlane.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ChaseTouchGuidePoint, GuidePoint> registration("ChaseTouchGuidePoint", [](auto& t) {
  t.field("movementSpeed", &ChaseTouchGuidePoint::movementSpeed)
      .field("startWorldTouchPosition", &ChaseTouchGuidePoint::startWorldTouchPosition)
      .field("targetWorldTouchPosition", &ChaseTouchGuidePoint::targetWorldTouchPosition)
      .field("moveOnTap", &ChaseTouchGuidePoint::moveOnTap)
      .field("updateType", &ChaseTouchGuidePoint::updateType)
      .operation("stopMoving", &ChaseTouchGuidePoint::stopMoving)
      .operation("resumeTouchAfterDelay", &ChaseTouchGuidePoint::resumeTouchAfterDelay);
});

// Compares exactly, so a target a hair away from the origin still counts as a target.
bool isZero(const engine::Vec3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

}  // namespace

void ChaseTouchGuidePoint::onUpdate() {
  if (updateType == kPerFrame) tick();
}

void ChaseTouchGuidePoint::onLateUpdate() {
  if (updateType == kLate) tick();
}

void ChaseTouchGuidePoint::onFixedUpdate() {
  // The base step runs for every updateType; only the chase is conditional.
  GuidePoint::onFixedUpdate();
  if (updateType == kFixedStep) tick();
}

void ChaseTouchGuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) {
  GuidePoint::handleTouchToggled(worldPosition, touchDown);
  onTouchToggledBeforeChase();
  if (!controlPoint) return;
  if (touchDown) {
    startWorldTouchPosition = worldPosition;
    // Starting from the point, not the finger, keeps the point still until a drag delta arrives.
    targetWorldTouchPosition = controlPoint->position();
  } else if (moveOnTap && engine::math::distance(worldPosition, startWorldTouchPosition) <= kTapDistance) {
    // Only the two end points count: a lift 0.3 from the touch-down is a tap, one 0.6 away leaves
    // the dragged target as it is.
    targetWorldTouchPosition = worldPosition;
  }
}

void ChaseTouchGuidePoint::handleTouchMoved(engine::Vec3, engine::Vec3 touchDelta) {
  if (!isTouchDown) return;
  // The delta is added to the target, not the point, so a fast finger lets the target run ahead
  // and the point catches up at its own speed.
  targetWorldTouchPosition = snapTarget(targetWorldTouchPosition, targetWorldTouchPosition + touchDelta);
}

void ChaseTouchGuidePoint::tick() {
  if (!controlPoint) return;
  const engine::Vec3 position = controlPoint->position();
  engine::Vec3 d = targetWorldTouchPosition - position;
  if (chaseRespectsIgnoredAxes()) {
    if (const TouchPlane* plane = touchPlane.get()) {
      if (plane->ignoreAxisX) d.x = 0.0f;
      if (plane->ignoreAxisY) d.y = 0.0f;
      if (plane->ignoreAxisZ) d.z = 0.0f;
    }
  }
  if (isZero(d) || isZero(targetWorldTouchPosition)) return;
  const float maxStep = movementSpeed * engine::Time::deltaTime();
  const float length = engine::math::magnitude(d);
  // With movementSpeed 5 and a 0.02 s tick, maxStep is 0.1: a gap of 2 is scaled by 0.05 to a step
  // of 0.1, while a gap of 0.05 is taken whole and cannot overshoot.
  const engine::Vec3 step = length > maxStep ? d * (maxStep / length) : d;
  engine::Rigidbody* body = controlPointRb.get();
  const engine::Vec3 moved = body && updateType == kFixedStep ? body->position() + step : position + step;
  if (body && updateType == kFixedStep) body->movePosition(moved);
  else controlPoint->setPosition(moved);
  if (isTouchDown) return;
  // After the lift the remaining gap shrinks by 5% a tick, whatever the tick's length: 2 becomes
  // 1.9, then less as the point also advances. A point can therefore stop short of a distant tap.
  if (engine::math::distance(targetWorldTouchPosition, moved) < kTapDistance)
    targetWorldTouchPosition = engine::Vec3(0.0f);
  else
    targetWorldTouchPosition = moved + (targetWorldTouchPosition - moved) * kGlideFactor;
}

void ChaseTouchGuidePoint::stopMoving() {
  cancelTouch();
  // Leaves no gap to close; otherwise the next tick would carry on toward the old target.
  if (controlPoint) targetWorldTouchPosition = controlPoint->position();
}

void ChaseTouchGuidePoint::resumeTouchAfterDelay(float delay) { startRoutine(doResumeTouch(delay)); }

engine::Routine ChaseTouchGuidePoint::doResumeTouch(float delay) {
  co_await engine::waitSeconds(delay);
  // Asks the plane for the touch state after the wait, so a finger lifted during the delay does
  // not resume the drag.
  if (touchPlane) isTouchDown = touchPlane->isTouchDown();
  if (resumeResetsTarget() && controlPoint) targetWorldTouchPosition = controlPoint->position();
}

}  // namespace vandoly
