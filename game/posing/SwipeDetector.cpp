#include "game/posing/SwipeDetector.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Time.h"
#include "game/common/TransformExtensions.h"
#include "game/flow/FeatureFlagsV2.h"
#include "game/flow/Level.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/InputManager.h"
#include "game/posing/TouchPlane.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SwipeDetector, engine::Behaviour> registration("SwipeDetector", [](auto& t) {
  t.field("touchPlane", &SwipeDetector::touchPlane)
      .field("advanceOnSlightProgressChange", &SwipeDetector::advanceOnSlightProgressChange)
      .field("minDistanceToSwipe", &SwipeDetector::minDistanceToSwipe)
      .field("maxAngleToSwipe", &SwipeDetector::maxAngleToSwipe)
      .field("maxDeltaTimeToSwipe", &SwipeDetector::maxDeltaTimeToSwipe)
      .field("minProgressChangeToAdvance", &SwipeDetector::minProgressChangeToAdvance)
      .operation("handleSwipeDetected", &SwipeDetector::handleSwipeDetected);
});

bool flagOn(FeatureFlag FeatureFlagsV2::* flag) {
  FeatureFlagsV2* flags = FeatureFlagsV2::Instance.get();
  return flags && (flags->*flag).enabled();
}

}  // namespace

void SwipeDetector::onActivate() {
  level = TransformExtensions::findLevelParent(transform());
  inputManager = level ? level->inputManager.get() : nullptr;
  startRoutine(doEnable());
}

void SwipeDetector::onDeactivate() {
  if (inputManager) inputManager->touchToggleListeners.remove(this, &SwipeDetector::handleTouchToggled);
}

engine::Routine SwipeDetector::doEnable() {
  co_await engine::nextFrame();
  if (inputManager) inputManager->touchToggleListeners.add(this, &SwipeDetector::handleTouchToggled);
  guidePoint = touchPlane ? touchPlane->getComponent<IKGuidePoint>() : nullptr;
}

void SwipeDetector::handleTouchToggled(bool touchDown) {
  const float previous = lastProgressWhenToggled;
  if (guidePoint) lastProgressWhenToggled = guidePoint->getProgress();
  if (touchDown || !advanceOnSlightProgressChange) return;
  if (flagOn(&FeatureFlagsV2::autoAdvanceOnTouchUp)) {
    if (lastProgressWhenToggled - previous <= -minProgressChangeToAdvance) handleSwipeDetected();
    return;
  }
  if (!inputManager) return;
  const float duration = engine::Time::time() - inputManager->touchToggledTimestamp;
  if (duration < maxDeltaTimeToSwipe && isSwipeAlongPlane()) handleSwipeDetected();
}

bool SwipeDetector::isSwipeAlongPlane() const {
  if (engine::math::distance(inputManager->startTouch, inputManager->endTouch) <= minDistanceToSwipe) return false;
  if (!touchPlane) return false;
  const engine::Vec3 from = touchPlane->getTouchPositionOnPlane(inputManager->startTouch);
  const engine::Vec3 to = touchPlane->getTouchPositionOnPlane(inputManager->endTouch);
  return engine::math::angle(to - from, touchPlane->transform().right()) < maxAngleToSwipe;
}

void SwipeDetector::handleSwipeDetected() {
  if (flagOn(&FeatureFlagsV2::swipeDetection)) listeners.invoke();
}

}  // namespace vandoly
