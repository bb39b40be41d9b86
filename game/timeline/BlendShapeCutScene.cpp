/*
 * Splits the end of the segment into reaching the progress and actually advancing. Reaching it
 * either goes to the base class or starts two routines, one polling the guide points and one
 * showing the continue button. The poll ends in advanceCutScene, which lets a single advance
 * through and leaves the closing steps to doFinish.
 */
#include "game/timeline/BlendShapeCutScene.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/posing/BlendShapeGuidePoint.h"
#include "game/ui/ShowContinueButtonWithDelay.h"

namespace vandoly {

void BlendShapeCutScene::advanceCutSceneByProgressProvider() {
  if (showContinueButtonWhenProgressAchieved &&
      TransformUtils::find<ShowContinueButtonWithDelay>(&transform(), kButtonSearchDepth)) {
    startRoutine(doMonitorFullCompletion());
    startRoutine(doShowButton());
    return;
  }
  GuideCutScene::advanceCutSceneByProgressProvider();
}

engine::Routine BlendShapeCutScene::doMonitorFullCompletion() {
  std::vector<engine::Ref<BlendShapeGuidePoint>> points;
  // The points are gathered once, so one that becomes active later is not waited for.
  for (BlendShapeGuidePoint* p : activeBelowLevel<BlendShapeGuidePoint>()) points.emplace_back(p);
  for (;;) {
    co_await engine::waitSeconds(kMonitorIntervalSeconds);
    // A point that has gone counts as done and cannot hold up the segment. With no points at all,
    // the first check after 0.5 s already succeeds.
    if (std::ranges::all_of(points, [](const auto& p) { return !p || p->autocompleted; })) break;
  }
  advanceCutScene();
}

engine::Routine BlendShapeCutScene::doShowButton() {
  co_await engine::waitSeconds(kButtonDelaySeconds);
  // The button is looked up again because it may have gone during the wait.
  if (auto* button = TransformUtils::find<ShowContinueButtonWithDelay>(&transform(), kButtonSearchDepth))
    button->showButton(ContinueButtonType::Continue);
}

void BlendShapeCutScene::advanceCutScene() {
  init();
  // Later requests stop here, so the listeners and the closing delay run once even if several
  // sources ask to advance.
  if (!acceptAdvance(advanced)) return;
  startRoutine(doFinish());
}

engine::Routine BlendShapeCutScene::doFinish() {
  // The listeners run before the guide points are switched off, so they still find them active.
  advanceListeners.invoke();
  if (disableGuidePointsOnCompletion)
    for (BlendShapeGuidePoint* point : activeBelowLevel<BlendShapeGuidePoint>()) point->object().setActive(false);
  co_await engine::waitSeconds(delayBeforeAdvance);
  // The qualified call goes straight to the base advance; the override above would refuse it,
  // having already accepted one.
  CutScene::advanceCutScene();
}

namespace {

const engine::TypeRegistration<BlendShapeCutScene, GuideCutScene> registration("BlendShapeCutScene", [](auto& t) {
  using C = BlendShapeCutScene;
  t.field("disableGuidePointsOnCompletion", &C::disableGuidePointsOnCompletion)
      .field("advanceListeners", &C::advanceListeners)
      .field("showContinueButtonWhenProgressAchieved", &C::showContinueButtonWhenProgressAchieved)
      .field("delayBeforeAdvance", &C::delayBeforeAdvance);
});

}  // namespace
}  // namespace vandoly
