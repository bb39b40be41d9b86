/*
 * Adds a second way to be done, all points autocompleted, and a closing routine between the
 * accepted advance and the next segment. Requests from the progress check, the continue button or
 * outside meet in advanceCutScene, which accepts one and starts doFinish.
 */
#include "game/timeline/IKCutScene.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKMultiGuidePoint.h"

namespace vandoly {

void IKCutScene::onCreate() {
  GuideCutScene::onCreate();
  if (!advanceWhenAutocompleted) return;
  const std::vector<GuidePoint*> below = activeBelowLevel<GuidePoint>();
  // The base call has already switched on guidePointsToActivate, so a point below the level can be
  // listed twice, which does not alter an all-of test.
  autocompletingGuidePoints.assign(below.begin(), below.end());
  autocompletingGuidePoints.insert(autocompletingGuidePoints.end(), guidePointsToActivate.begin(),
                                   guidePointsToActivate.end());
}

bool IKCutScene::allAutocompleted() const {
  // Points that are gone count as done, and an empty list passes at once.
  return std::ranges::all_of(autocompletingGuidePoints,
                             [](const engine::Ref<GuidePoint>& p) { return !p || p->autocompleted; });
}

bool IKCutScene::canComplete() {
  // The second condition also works without a progress provider.
  return GuideCutScene::canComplete() || (advanceWhenAutocompleted && allAutocompleted());
}

void IKCutScene::advanceCutSceneByContinueButton() {
  // Set before advancing, because doFinish reads it to choose between 1.5 s and 0.5 s.
  advancedByContinueButton = true;
  advanceCutScene();
}

void IKCutScene::advanceCutScene() {
  init();
  // disableAdvancement is tested first, so a request dropped by it does not use up the one
  // advance.
  if (disableAdvancement || !acceptAdvance(advanced)) return;
  advanceListeners.invoke();
  startRoutine(doFinish());
}

engine::Routine IKCutScene::doFinish() {
  if (autosolveOnCompletion) {
    const float duration = advancedByContinueButton ? kAutocompleteSecondsAfterButton : kAutocompleteSeconds;
    bool anyTook = false;
    // The call stands left of the ||, so every point is asked; the other way round, the first
    // point that took it would stop the rest from being asked.
    for (GuidePoint* point : activeBelowLevel<GuidePoint>()) anyTook = point->autocomplete(duration) || anyTook;
    if (anyTook) co_await engine::waitSeconds(duration);
  }
  if (disableIKOnCompletion) {
    // The solvers go off only after the wait, so they are still on while the points autocomplete.
    for (engine::BipedIK* ik : activeBelowLevel<engine::BipedIK>()) ik->setEnabled(false);
    for (engine::RagdollPuppet* puppet : activeBelowLevel<engine::RagdollPuppet>()) puppet->setEnabled(false);
  }
  if (disableGuidePointsOnCompletion) {
    for (IKGuidePoint* point : activeBelowLevel<IKGuidePoint>()) point->object().setActive(false);
    for (IKMultiGuidePoint* point : activeBelowLevel<IKMultiGuidePoint>()) point->object().setActive(false);
  }
  // Names the base version, since this class's own override would refuse now that `advanced` is
  // set.
  CutScene::advanceCutScene();
}

namespace {

const engine::TypeRegistration<IKCutScene, GuideCutScene> registration("IKCutScene", [](auto& t) {
  using C = IKCutScene;
  t.field("disableIKOnCompletion", &C::disableIKOnCompletion)
      .field("disableGuidePointsOnCompletion", &C::disableGuidePointsOnCompletion)
      .field("autosolveOnCompletion", &C::autosolveOnCompletion)
      .field("advanceWhenAutocompleted", &C::advanceWhenAutocompleted)
      .field("advanceListeners", &C::advanceListeners)
      .field("disableAdvancement", &C::disableAdvancement)
      .operation("setDisableAdvancement", &C::setDisableAdvancement);
});

}  // namespace
}  // namespace vandoly
