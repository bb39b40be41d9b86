/*
 * Turns the touch source's toggle and move notifications into world positions and deltas. A
 * touch-down clears the offsets and re-projects the finger; a move projects it again and hands the
 * hit to the Vec3 handleTouchMoved, which a subclass can override to bend the path. With no speed
 * limit that call notifies the move listeners itself; with a positive one it only stores
 * lastTouchPosition as the goal, and onUpdate walks lastSmoothedTouchPosition toward it and
 * notifies instead.
 */
#include "game/posing/TouchPlane.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Plane.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "game/common/TransformExtensions.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/posing/InputManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TouchPlane, engine::Behaviour> registration("TouchPlane", [](auto& t) {
  t.field("movementForwardNormal", &TouchPlane::movementForwardNormal)
      .field("touchPlaneUp", &TouchPlane::touchPlaneUp)
      .field("touchPlaneRight", &TouchPlane::touchPlaneRight)
      .field("movementScale", &TouchPlane::movementScale)
      .field("debugPositionVisalizationObject", &TouchPlane::debugPositionVisalizationObject)
      .field("smoothMovementDebugVisualizationObject", &TouchPlane::smoothMovementDebugVisualizationObject)
      .field("ignoreAxisX", &TouchPlane::ignoreAxisX)
      .field("ignoreAxisY", &TouchPlane::ignoreAxisY)
      .field("ignoreAxisZ", &TouchPlane::ignoreAxisZ)
      .field("maxMovementDistancePerSecond", &TouchPlane::maxMovementDistancePerSecond)
      .field("touchListenersEnabled", &TouchPlane::touchListenersEnabled)
      .field("ignoreTouches", &TouchPlane::ignoreTouches)
      .field("initializeTouchDown", &TouchPlane::initializeTouchDown)
      .field("maxMovementDistancePerFrame", &TouchPlane::maxMovementDistancePerFrame)
      .operation("setIgnoreTouches", &TouchPlane::setIgnoreTouches)
      .operation("setIgnoreAxisX", &TouchPlane::setIgnoreAxisX)
      .operation("setIgnoreAxisY", &TouchPlane::setIgnoreAxisY)
      .operation("setIgnoreAxisZ", &TouchPlane::setIgnoreAxisZ)
      .operation("setMovementScale", &TouchPlane::setMovementScale)
      .operation("fireTouchDown", &TouchPlane::fireTouchDown);
});

// The debug object's share of the touch position per frame, in smooth mode.
constexpr float kDebugFollow = 0.4f;

}  // namespace

void TouchPlane::onCreate() {
  if (engine::Camera* camera = engine::Camera::main())
    cameraMultiTarget = camera->object().getComponent<CameraMultiTarget>();
}

void TouchPlane::onStart() {
  level = TransformExtensions::findLevelParent(transform());
  if (level) inputManager = level->inputManager;
  started = true;
  subscribe();
  // The toggle for a finger that landed before the subscription will not arrive any more, so it is
  // played by hand.
  if (initializeTouchDown && isTouchDown()) handleTouchDown(true);
}

void TouchPlane::onActivate() {
  // Before the first start the subscribing is left to onStart. The listener lists keep duplicates,
  // so a second subscription would deliver each touch twice.
  if (started) subscribe();
}

void TouchPlane::onDeactivate() { unsubscribe(); }

void TouchPlane::subscribe() {
  if (touchListenersEnabled || !inputManager) return;
  inputManager->touchToggleListeners.add(this, &TouchPlane::handleTouchDown);
  inputManager->touchMovementListeners.add(this, &TouchPlane::handleTouchMoved);
}

void TouchPlane::unsubscribe() {
  // touchListenersEnabled need not be tested, as removing a listener that was never added does
  // nothing.
  if (!inputManager) return;
  inputManager->touchToggleListeners.remove(this, &TouchPlane::handleTouchDown);
  inputManager->touchMovementListeners.remove(this, &TouchPlane::handleTouchMoved);
}

std::optional<engine::Vec3> TouchPlane::projectTouch(engine::Vec2 screenPosition) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  const engine::Ray ray = camera->screenPointToRay({screenPosition.x, screenPosition.y, 0.0f});
  const engine::Plane plane(transform().forward(), transform().position());
  float enter = 0.0f;
  if (!plane.raycast(ray, enter)) return std::nullopt;
  lastRawTouchPosition = ray.origin + ray.direction * enter;
  engine::Vec3 p = lastRawTouchPosition;
  const engine::Vec3 own = transform().position();
  // The frozen axes are world axes, so on a tilted plane the result can lie off the plane.
  if (ignoreAxisX) p.x = own.x;
  if (ignoreAxisY) p.y = own.y;
  if (ignoreAxisZ) p.z = own.z;
  return p;
}

engine::Vec3 TouchPlane::getTouchPositionOnPlane(engine::Vec2 screenPosition) {
  return projectTouch(screenPosition).value_or(lastTouchPosition);
}

engine::Vec3 TouchPlane::snapToPlane(engine::Vec3 position) {
  // Unlike projectTouch, this does not apply the ignored axes.
  return engine::Plane(transform().forward(), transform().position()).closestPointOnPlane(position);
}

void TouchPlane::handleTouchDown(bool touchDown) {
  // A release skips this block: the listeners get the last stored position, and the offsets stay
  // until the next touch-down.
  if (touchDown) {
    startTouchScreenPositionOffset = engine::Vec2(0.0f);
    startTouchWorldPositionOffset = engine::Vec3(0.0f);
    // Both positions start at the finger, so the smoothing does not travel from where the previous
    // touch ended.
    if (inputManager) lastTouchPosition = lastSmoothedTouchPosition = getTouchPositionOnPlane(inputManager->endTouch);
  }
  touchToggleListeners.invoke(lastTouchPosition, touchDown);
}

void TouchPlane::handleTouchMoved(engine::Vec2) {
  if (ignoreTouches || !inputManager) return;
  const std::optional<engine::Vec3> hit = projectTouch(inputManager->endTouch + startTouchScreenPositionOffset);
  if (!hit) return;
  handleTouchMoved(*hit - startTouchWorldPositionOffset);
}

void TouchPlane::handleTouchMoved(engine::Vec3 touchWorldPosition) {
  if (maxMovementDistancePerSecond == 0.0f) {
    // With scale 2 and a cap of 5, a move of 3 gives 6 and is reported as 5. Only the delta is
    // scaled and capped; the position goes out unchanged.
    const engine::Vec3 delta = engine::math::clampMagnitude((touchWorldPosition - lastTouchPosition) * movementScale,
                                                            maxMovementDistancePerFrame);
    touchMovementListeners.invoke(touchWorldPosition, delta);
  }
  // Stored after the notification, so listeners that read lastTouchPosition during it still see
  // the previous position.
  lastTouchPosition = touchWorldPosition;
}

void TouchPlane::onUpdate() {
  updateSmoothedPosition();
  updateDebugObject();
}

void TouchPlane::updateSmoothedPosition() {
  if (maxMovementDistancePerSecond <= 0.0f || !isTouchDown() ||
      engine::math::approximatelyEqual(lastSmoothedTouchPosition, lastTouchPosition))
    return;
  // At 2 units per second and a frame of 0.02 s a step is at most 0.04, so a gap of 1 unit closes
  // in about 25 frames. The scale below changes the reported delta, not the path of the smoothed
  // position.
  const engine::Vec3 step = engine::math::clampMagnitude(lastTouchPosition - lastSmoothedTouchPosition,
                                                         maxMovementDistancePerSecond * engine::Time::deltaTime());
  lastSmoothedTouchPosition += step;
  touchMovementListeners.invoke(lastSmoothedTouchPosition, step * movementScale);
}

void TouchPlane::updateDebugObject() {
  engine::Transform* debug = debugPositionVisalizationObject.get();
  if (!debug) return;
  if (smoothMovementDebugVisualizationObject) {
    // Adds back the world offset that the move handler subtracted, so the object heads for the
    // projected point itself.
    debug->setPosition(kDebugFollow * (lastTouchPosition + startTouchWorldPositionOffset) +
                       (1.0f - kDebugFollow) * debug->position());
  } else if (inputManager) {
    if (auto hit = projectTouch(inputManager->endTouch + startTouchScreenPositionOffset)) debug->setPosition(*hit);
  }
}

void TouchPlane::fireTouchDown() {
  // Goes through the virtual handler, so with the finger down it also clears the offsets and
  // re-projects before notifying.
  if (inputManager) handleTouchDown(inputManager->touchDown);
}

bool TouchPlane::isTouchDown() const { return inputManager && inputManager->touchDown; }

void TouchPlane::refreshTouchPosition() {
  if (inputManager) lastTouchPosition = lastSmoothedTouchPosition = getTouchPositionOnPlane(inputManager->endTouch);
}

void TouchPlane::setOffset(const engine::Transform& worldObject) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera || !inputManager) return;
  const engine::Vec3 s = camera->worldToScreenPoint(worldObject.position());
  const std::optional<engine::Vec3> w = projectTouch({s.x, s.y});
  // Both offsets are written only after a hit; a miss leaves the old pair intact.
  if (!w) return;
  // With the finger at x = 100 and the object at x = 160 the offset is 60, so a finger at 110 is
  // projected from 170.
  startTouchScreenPositionOffset = engine::Vec2(s.x, s.y) - inputManager->endTouch;
  // Subtracting this gap makes an unmoved finger yield lastTouchPosition again, so setting the
  // offset causes no jump.
  startTouchWorldPositionOffset = *w - lastTouchPosition;
}

void TouchPlane::updateNormals() {
  CameraMultiTarget* rig = cameraMultiTarget.get();
  if (!rig) return;
  // The axes are a snapshot of the rig's target rotation and do not follow it until the next call;
  // without a rig the old ones stay.
  const engine::Quat rotation = rig->TargetPositionAndRotation().Rotation;
  movementForwardNormal = engine::math::rotate(rotation, engine::kForward);
  touchPlaneUp = engine::math::rotate(rotation, engine::kUp);
  touchPlaneRight = engine::math::rotate(rotation, engine::kRight);
}

}  // namespace vandoly
