/*
 * Two routes lead to an advance: the monitor loop started in onStart, and a routine started by a
 * touch-up. Both go through checkLevelCompletion, which starts doAdvance, where the wait, the
 * second test and the one-time flag sit. canComplete is virtual, so a subclass that widens it
 * changes the first test and the repeated one alike.
 */
#include "game/timeline/GuideCutScene.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/InputManager.h"
#include "game/timeline/ProgressProvider.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "game/ui/ProgressManager.h"

namespace vandoly {

void GuideCutScene::onCreate() {
  CutScene::onCreate();
  for (const engine::Ref<GuidePoint>& point : guidePointsToActivate)
    if (point) point->object().setActive(true);
}

void GuideCutScene::onStart() {
  CutScene::onStart();
  showProgress(progressProvider.get());
  // A segment outside a level, or in one without a touch source, still
  // checks its progress on its own.
  listenedInput_ = level ? level->inputManager.get() : nullptr;
  if (listenedInput_) listenedInput_->touchToggleListeners.add(this, &GuideCutScene::handleTouchToggled);
  startRoutine(doMonitor());
}

void GuideCutScene::onDeactivate() {
  CutScene::onDeactivate();
  // The source is remembered from onStart, so the listener is removed from the same object it was
  // added to.
  if (listenedInput_) listenedInput_->touchToggleListeners.remove(this, &GuideCutScene::handleTouchToggled);
  listenedInput_ = nullptr;
  showProgress(nullptr);
}

void GuideCutScene::showProgress(ProgressProvider* provider) {
  BlendShapeGameplayUI* hud = BlendShapeGameplayUI::findInScene(kHudSearchDepth);
  if (hud && hud->progressManager) hud->progressManager->setProgressProvider(provider);
}

// The provider reports what remains: with a limit of 0.2, 0.19 is done and 0.2 is not. Without a
// provider the task is never done here.
bool GuideCutScene::canComplete() { return progressProvider && progressProvider->getProgress() < progressToFinish; }

void GuideCutScene::handleTouchToggled(bool touchDown) {
  if (!touchDown && avoidDelayIfTouchUpAndProgressAchieved) startRoutine(doCheckAfterTouchUp());
}

void GuideCutScene::checkLevelCompletion(bool delayBeforeFinish) {
  // With a delay of 1 s, checks 0.25 s apart start several routines before the first one wakes.
  if (!levelCompletionTriggered && canComplete()) startRoutine(doAdvance(delayBeforeFinish));
}

engine::Routine GuideCutScene::doMonitor() {
  // The loop has no exit of its own; once the flag is set, its checks start nothing.
  for (;;) {
    co_await engine::waitSeconds(kCheckIntervalSeconds);
    co_await engine::endOfFrame();
    checkLevelCompletion(true);
  }
}

engine::Routine GuideCutScene::doCheckAfterTouchUp() {
  co_await engine::endOfFrame();
  checkLevelCompletion(false);
}

// Several of these may wait at once while the task stays done; the flag
// lets the first one through.
engine::Routine GuideCutScene::doAdvance(bool delayBeforeFinish) {
  if (delayBeforeFinish && progressProvider) co_await engine::waitSeconds(progressProvider->delayBeforeFinish);
  co_await engine::endOfFrame();
  // Tested again because the pose may have been lost during the wait. When advancing is not
  // allowed the flag stays unspent, so a later check can still succeed after it is allowed.
  if (levelCompletionTriggered || !canComplete() || !allowAdvanceByProgressProvider) co_return;
  levelCompletionTriggered = true;
  advanceCutSceneByProgressProvider();
}

bool GuideCutScene::acceptAdvance(bool& advanced) {
  // A refusal because the object is off leaves the flag alone, so a later request can still be
  // accepted.
  if (advanced || !object().activeSelf()) return false;
  advanced = true;
  return true;
}

namespace {

const engine::TypeRegistration<GuideCutScene, CutScene> registration("GuideCutScene", [](auto& t) {
  using G = GuideCutScene;
  t.field("progressProvider", &G::progressProvider)
      .field("progressToFinish", &G::progressToFinish)
      .field("guidePointsToActivate", &G::guidePointsToActivate)
      .field("avoidDelayIfTouchUpAndProgressAchieved", &G::avoidDelayIfTouchUpAndProgressAchieved)
      .field("allowAdvanceByProgressProvider", &G::allowAdvanceByProgressProvider)
      .operation("setAllowAdvanceByProgressProvider", &G::setAllowAdvanceByProgressProvider)
      .operation("handleTouchToggled", &G::handleTouchToggled);
});

}  // namespace
}  // namespace vandoly
