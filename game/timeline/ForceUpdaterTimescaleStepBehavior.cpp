/*
 * Saves three of the updater's settings when the step turns on, overrides them, and writes them
 * back when it turns off. The two switches must alternate, because a second "on" in a row would
 * save the overridden values as the originals.
 */
#include "game/timeline/ForceUpdaterTimescaleStepBehavior.h"

#include "engine/core/SceneObject.h"
#include "game/posing/TutorialFeedback.h"
#include "game/timeline/LinearStepTimelineUpdater.h"
#include "game/ui/BlendShapeGameplayUI.h"

namespace vandoly {

void ForceUpdaterTimescaleStepBehavior::handleActiveStateChange(bool isActive) {
  if (object().activeInHierarchy()) startRoutine(doSwitch(isActive));
}

engine::Routine ForceUpdaterTimescaleStepBehavior::doSwitch(bool isActive) {
  co_await engine::endOfFrame();
  // Comes before the updater test, so the feedback switches even when no updater is set.
  showTutorialFeedback(!isActive);
  StepTimelineUpdater* u = updater.get();
  if (!u) co_return;
  // Null for other kinds of updater, which then skip the slow-motion flag.
  auto* linear = dynamic_cast<LinearStepTimelineUpdater*>(u);
  if (isActive) {
    originalAutoplayWhenTouchDown = u->autoplayWhenTouchDown;
    originalAutoplay = u->autoplay;
    originalTimescale = u->timeScale;
    u->autoplayWhenTouchDown = false;
    u->autoplay = true;
    u->timeScale = 1.0f;
    if (linear) linear->forceNoSloMo = true;
  } else {
    u->timeScale = originalTimescale;
    u->autoplay = originalAutoplay;
    // Restored through the setter, once the time scale and autoplay are back.
    u->setAutoplayWhenTouchDown(originalAutoplayWhenTouchDown);
    if (linear) linear->forceNoSloMo = false;
  }
}

void ForceUpdaterTimescaleStepBehavior::showTutorialFeedback(bool show) {
  BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene();
  if (hud && hud->tutorialFeedback) hud->tutorialFeedback->object().setActive(show);
}

}  // namespace vandoly
