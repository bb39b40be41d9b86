/*
 * Handles a click in one of two ways chosen by autocomplete: advance the cut scene at once, or
 * start the guide points gliding and leave the advance to a delayed routine. Both ways end in
 * advanceCurrentCutScene.
 */
#include "game/timeline/AdvanceBlendShapeCutSceneContinueButtonBehavior.h"

#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"
#include "game/posing/BlendShapeGuidePoint.h"
#include "game/posing/IKLevel.h"
#include "game/timeline/CutScene.h"

namespace vandoly {

void AdvanceBlendShapeCutSceneContinueButtonBehavior::handleButtonClicked(engine::Button* button) {
  ContinueButtonBehavior::handleButtonClicked(button);
  if (!autocomplete) {
    advanceCurrentCutScene();
    return;
  }
  if (IKLevel* level = TransformUtils::findParent<IKLevel>(&transform(), true)) {
    std::vector<BlendShapeGuidePoint*> points;
    TransformUtils::findAll<BlendShapeGuidePoint>(level->transform(), points, kGuidePointSearchDepth);
    for (BlendShapeGuidePoint* point : points) {
      hideAllGuidePointSprites();
      point->autocomplete(kAutocompleteSeconds);
    }
  }
  // Started even when no level or guide point was found. The wait of 0.5 s outlasts the 0.25 s
  // glide by 0.25 s.
  startRoutine(doAdvanceAfterDelay());
}

engine::Routine AdvanceBlendShapeCutSceneContinueButtonBehavior::doAdvanceAfterDelay() {
  co_await engine::waitSeconds(kAdvanceDelaySeconds);
  advanceCurrentCutScene();
}

void AdvanceBlendShapeCutSceneContinueButtonBehavior::advanceCurrentCutScene() {
  // Looked up at the moment of the advance, so after the delay it is the cut scene current then,
  // not the one at the click, that moves on.
  IKLevel* level = TransformUtils::findParent<IKLevel>(&transform(), true);
  if (level && level->currentCutScene) level->currentCutScene->advanceCutSceneByContinueButton();
}

namespace {

const engine::TypeRegistration<AdvanceBlendShapeCutSceneContinueButtonBehavior, ContinueButtonBehavior> registration(
    "AdvanceBlendShapeCutSceneContinueButtonBehavior",
    [](auto& t) { t.field("autocomplete", &AdvanceBlendShapeCutSceneContinueButtonBehavior::autocomplete); });

}  // namespace
}  // namespace vandoly
