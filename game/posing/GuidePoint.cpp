/*
 * Connects a control point to its touch plane and keeps the state that the circle and the
 * autocompletion read. Activation resolves the plane and the rigid body, then subscribes; toggle
 * events set the held state, and move events shift the control point by the finger's delta after
 * the screen and subclass limits. Progress questions go to a provider when one is found, otherwise
 * to plain defaults. Completion sets a flag that blocks further touch-downs and moves.
 */
#include "game/posing/GuidePoint.h"

#include <exception>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/VibrationManager.h"
#include "game/posing/GuidePointProgressProviderBehavior.h"
#include "game/posing/TouchLine.h"
#include "game/ui/BlendShapeGameplayUI.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<GuidePoint, engine::Behaviour> registration("GuidePoint", [](auto& t) {
  t.field("touchPlane", &GuidePoint::touchPlane)
      .field("controlPoint", &GuidePoint::controlPoint)
      .field("useRigidBodyWhenExissts", &GuidePoint::useRigidBodyWhenExissts)
      .field("allowGreenCircleHints", &GuidePoint::allowGreenCircleHints)
      .field("allowAutocomplete", &GuidePoint::allowAutocomplete)
      .field("hideGuidePointSprite", &GuidePoint::hideGuidePointSprite)
      .field("makeKinematicWhenTouchLifted", &GuidePoint::makeKinematicWhenTouchLifted)
      .field("progressBehaviorBehavior", &GuidePoint::progressBehaviorBehavior)
      .field("showOutline", &GuidePoint::showOutline)
      .field("allowAutocompleteWhenTouchDown", &GuidePoint::allowAutocompleteWhenTouchDown)
      .field("autocompletionThreshold", &GuidePoint::autocompletionThreshold)
      .operation("setTouchPaused", &GuidePoint::setTouchPaused)
      .operation("setHideGuidePointSprite", &GuidePoint::setHideGuidePointSprite)
      .operation("setShowGuidePointSprite", &GuidePoint::setShowGuidePointSprite)
      .operation("autocompleteAfterShortDelay", &GuidePoint::autocompleteAfterShortDelay)
      .operation("cancelTouch", &GuidePoint::cancelTouch);
});

constexpr int kProgressBehaviourDepth = 2;

bool offScreen(float viewport) { return viewport < 0.0f || viewport > 1.0f; }

}  // namespace

void GuidePoint::onCreate() {
  if (controlPoint) return;
  engine::SceneObject* point = engine::SceneObject::create("Control Point", &transform());
  point->transform().setLocalPosition(engine::Vec3(0.0f));
  point->transform().setLocalRotation(engine::identityRotation());
  controlPoint = &point->transform();
}

TouchPlane* GuidePoint::findTouchPlane() const {
  return touchPlane ? touchPlane.get() : TransformUtils::findParent<TouchPlane>(&transform(), true);
}

void GuidePoint::initialieReferences() {
  // A plane given by content or by replaceTouchPlane stays.
  touchPlane = findTouchPlane();
  // A touch line needs to know the control point that runs along it, so the point hands its own
  // over.
  if (auto* line = dynamic_cast<TouchLine*>(touchPlane.get())) line->controlPoint = controlPoint;
  if (useRigidBodyWhenExissts && controlPoint) controlPointRb = controlPoint->object().getComponent<engine::Rigidbody>();
}

void GuidePoint::onStart() {
  initialieReferences();
  startRoutine(doInitialize());
  // The search result replaces whatever the field held, including null when no provider lies
  // within the depth.
  progressBehaviorBehavior = TransformUtils::find<GuidePointProgressProviderBehavior>(&transform(), kProgressBehaviourDepth);
  if (progressBehaviorBehavior) progressBehaviorBehavior->guidePoint = this;
}

// Until this finishes the point counts as uninitialised, and its circle stays hidden.
engine::Routine GuidePoint::doInitialize() {
  co_await engine::nextFrame();
  co_await engine::nextFrame();
  co_await engine::endOfFrame();
  initialized = true;
}

void GuidePoint::onActivate() {
  // This has to come before subscribing, which does nothing without a plane. Activation can
  // precede the first start, so it can't rely on onStart for it.
  initialieReferences();
  subscribe();
  if (hideGuidePointSprite) return;
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene()) hud->createGuidePointSprite(*this);
}

void GuidePoint::onDeactivate() {
  unsubscribe();
  // Once unsubscribed, the point would miss the finger's lift, so the held state is cleared here.
  isTouchDown = false;
  if (BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene()) hud->destroyGuidePointSprite(*this);
}

void GuidePoint::subscribe() {
  if (!touchPlane) return;
  touchPlane->touchToggleListeners.add(this, &GuidePoint::handleTouchToggled);
  touchPlane->touchMovementListeners.add(this, &GuidePoint::handleTouchMoved);
}

void GuidePoint::unsubscribe() {
  if (!touchPlane) return;
  touchPlane->touchToggleListeners.remove(this, &GuidePoint::handleTouchToggled);
  touchPlane->touchMovementListeners.remove(this, &GuidePoint::handleTouchMoved);
}

void GuidePoint::replaceTouchPlane(TouchPlane* newTouchPlane) {
  // The listeners must leave the old plane before the field is overwritten, since unsubscribe
  // works on the current plane. A disabled point joins the new one when it is next activated.
  unsubscribe();
  touchPlane = newTouchPlane;
  if (enabled()) subscribe();
}

void GuidePoint::onFixedUpdate() {
  // Clearing the velocity at each physics step keeps collisions or gravity from building up drift
  // between finger moves.
  if (engine::Rigidbody* body = controlPointRb.get()) body->setVelocity(engine::Vec3(0.0f));
}

void GuidePoint::handleTouchToggled(engine::Vec3 worldPosition, bool touchDown) {
  if (touchDown && autocompleted) return;
  worldTouchPosition = worldPosition;
  isTouchDown = touchDown;
  // cancelTouch changes only the held flag, so a body made kinematic by a touch-down stays so
  // until the plane's lift event arrives here.
  if (engine::Rigidbody* body = controlPointRb.get(); body && makeKinematicWhenTouchLifted)
    body->setIsKinematic(touchDown);
}

void GuidePoint::handleTouchMoved(engine::Vec3, engine::Vec3 touchDelta) {
  if (!isTouchDown || autocompleted || isTouchPaused || !controlPoint) return;
  const engine::Vec3 p = snapToBounds(controlPoint->position() + touchDelta, touchDelta);
  // A rigid body is moved through physics; writing its transform directly would bypass the body's
  // own movement.
  if (engine::Rigidbody* body = controlPointRb.get()) body->movePosition(p);
  else controlPoint->setPosition(p);
}

engine::Vec3 GuidePoint::snapToBounds(engine::Vec3 position, engine::Vec3 touchDelta) {
  // The screen limit comes first so that a subclass's bounds have the last word on the final
  // position.
  snapToScreen(position, touchDelta);
  return snapToBounds(position);
}

void GuidePoint::snapToScreen(engine::Vec3& newPosition, const engine::Vec3& delta) const {
  const engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Viewport coordinates run from 0 to 1 across the screen. Without a main camera the move is left
  // unlimited.
  const engine::Vec3 v = camera->worldToViewportPoint(newPosition);
  if (offScreen(v.x)) {
    const engine::Vec3 w = camera->worldToViewportPoint(newPosition - delta);
    // A move is kept when the point was even farther out before it. Going from 1.2 to 1.05 is a
    // return and stays; going from 0.98 to 1.05 is taken back. Horizontal overshoot removes the x
    // and z parts of the delta, vertical overshoot just y.
    if (!(v.x < 0.0f && w.x < v.x) && !(v.x > 1.0f && w.x > v.x)) {
      newPosition.x -= delta.x;
      newPosition.z -= delta.z;
    }
  }
  if (offScreen(v.y)) {
    const engine::Vec3 w = camera->worldToViewportPoint(newPosition - delta);
    if (!(v.y < 0.0f && w.y < v.y) && !(v.y > 1.0f && w.y > v.y)) newPosition.y -= delta.y;
  }
}

float GuidePoint::getProgress() {
  // Without a provider the remaining work reads as 1, which is above the default threshold of
  // 0.18, so the circle doesn't complete such a point on its own.
  return progressBehaviorBehavior ? progressBehaviorBehavior->getProgress() : 1.0f;
}

float GuidePoint::getGuidePointSpriteScaleForProgress(float progress) {
  return progressBehaviorBehavior ? progressBehaviorBehavior->getGuidePointSpriteScaleForProgress(progress) : 1.0f;
}

bool GuidePoint::canAutocomplete() {
  // A provider's answer replaces the local rule entirely, so allowAutocompleteWhenTouchDown
  // matters here just for points without one.
  if (progressBehaviorBehavior) return progressBehaviorBehavior->canAutocomplete();
  return !isTouchDown || allowAutocompleteWhenTouchDown;
}

bool GuidePoint::autocomplete(float duration) {
  // The provider must run before the flag is set: GlideToTargetProgressBehavior refuses a point
  // already marked as autocompleted. The point then counts as completed at once, even while the
  // glide is still running.
  if (progressBehaviorBehavior) progressBehaviorBehavior->autocomplete(duration);
  triggerVibrationFeedbackForAutocompletion();
  autocompleted = true;
  return false;
}

bool GuidePoint::autocompleteBasedOnProgress(float duration) {
  return allowColoringGreenBasedOnProgress() ? autocomplete(duration) : false;
}

void GuidePoint::triggerVibrationFeedbackForAutocompletion() {
  // Feedback is optional, so a standard exception from it is logged and swallowed; otherwise
  // autocomplete would be left before it marks the point completed.
  try {
    VibrationManager::vibrateGuidePointImpact();
    if (AudioManager* audio = AudioManager::Instance.get()) audio->playPlacement();
  } catch (const std::exception& e) {
    engine::Log::error(std::string("Unexpected error while triggering vibration feedback: ") + e.what());
  }
}

float GuidePoint::getTouchDistanceToControlPoint() const {
  // Infinity makes a point without a plane or control point lose any comparison for the nearest
  // one.
  if (!touchPlane || !controlPoint) return engine::math::kInfinity;
  return engine::math::distance(touchPlane->snapToPlane(controlPoint->position()), touchPlane->lastRawTouchPosition);
}

float GuidePoint::getTouchDistanceToControlPointRespectIgnoredAxis() const {
  if (!touchPlane || !controlPoint) return engine::math::kInfinity;
  engine::Vec3 d = controlPoint->position() - touchPlane->lastRawTouchPosition;
  // Dropping an axis removes its share of the distance: an offset of (3, 4, 12) measures 13, but 5
  // when z is ignored.
  if (touchPlane->ignoreAxisX) d.x = 0.0f;
  if (touchPlane->ignoreAxisY) d.y = 0.0f;
  if (touchPlane->ignoreAxisZ) d.z = 0.0f;
  return engine::math::magnitude(d);
}

}  // namespace vandoly
