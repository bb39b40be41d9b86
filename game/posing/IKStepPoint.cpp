#include "game/posing/IKStepPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKStepPointConfiguration.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/ProgressCondition.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepPoint, DraggableStepPoint> registration("IKStepPoint", [](auto& t) {
  t.field("fadeOutDuration", &IKStepPoint::fadeOutDuration)
      .field("rotatePlanes", &IKStepPoint::rotatePlanes)
      .field("waitForAutocompletionToAdvance", &IKStepPoint::waitForAutocompletionToAdvance)
      .field("avoidAnimationProgression", &IKStepPoint::avoidAnimationProgression)
      .field("overrideTypes", &IKStepPoint::overrideTypes)
      .field("abOverrideTypes", &IKStepPoint::abOverrideTypes)
      .field("parkourOverrideTypes", &IKStepPoint::parkourOverrideTypes)
      .field("generateTouchLines", &IKStepPoint::generateTouchLines)
      .field("avoidGoingBeyondLineStart", &IKStepPoint::avoidGoingBeyondLineStart)
      .field("avoidGoingBeyondLineEnd", &IKStepPoint::avoidGoingBeyondLineEnd)
      .field("pauseCameraWhenActive", &IKStepPoint::pauseCameraWhenActive)
      .field("enableOnlyWhenGameplayIkOnly", &IKStepPoint::enableOnlyWhenGameplayIkOnly)
      .field("associatedEnemies", &IKStepPoint::associatedEnemies)
      .field("ratioToShowGuidePoints", &IKStepPoint::ratioToShowGuidePoints)
      .field("requireAllCompletedToAdvance", &IKStepPoint::requireAllCompletedToAdvance)
      .field("forceResetWasActive", &IKStepPoint::forceResetWasActive)
      .field("autocompletionCondition", &IKStepPoint::autocompletionCondition);
});

}  // namespace

void IKStepPoint::onCreate() { DraggableStepPoint::onCreate(); }
void IKStepPoint::onStart() { DraggableStepPoint::onStart(); }
float IKStepPoint::getCameraMinSmoothTime() { return slidersCreated ? kSlidersCameraMinSmoothTime : 0.0f; }
std::string IKStepPoint::getTutorialHelperText() { return associatedEnemies.empty() ? "DRAG TO MOVE" : "DRAG TO ATTACK"; }
bool IKStepPoint::canEnemyDieWhenCollidedWithPlayer(const engine::Collision&) { return false; }
void IKStepPoint::forceDeactivate() {}
bool IKStepPoint::checkDeactivation() { return shouldForceDeactivate; }
bool IKStepPoint::reset() { return DraggableStepPoint::reset(); }
float IKStepPoint::modifyTime(float globalTime, float deltaTime) {
  return DraggableStepPoint::modifyTime(globalTime, deltaTime);
}
bool IKStepPoint::setActive(bool b) { return DraggableStepPoint::setActive(b); }
bool IKStepPoint::createSliders() { return DraggableStepPoint::createSliders(); }
float IKStepPoint::getProgress() { return 0.0f; }
bool IKStepPoint::preCreateSliders() { return false; }
engine::Routine IKStepPoint::doPreCreateSliders() { co_return; }
bool IKStepPoint::canAutocompleteGuidePoint() { return true; }
void IKStepPoint::createGuidePointContainer() {}
void IKStepPoint::handleSwipeDetected() {}
void IKStepPoint::handleGuidePointToggled(engine::Vec3, bool) {}

void IKStepPoint::forEachConfiguration(bool includeDisabled,
                                       const std::function<void(IKStepPointConfiguration&)>& hook) {
  std::vector<IKStepPointConfiguration*> configurations;
  object().getComponents<IKStepPointConfiguration>(configurations);
  for (IKStepPointConfiguration* c : configurations)
    if (includeDisabled || c->enabled()) hook(*c);
}

}  // namespace vandoly
