/*
 * Does the base click handling in the click's frame and leaves the cut scene's advance to a
 * routine.
 */
#include "game/timeline/AdvanceCutSceneContinueButtonBehavior.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformExtensions.h"
#include "game/timeline/CutScene.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

void AdvanceCutSceneContinueButtonBehavior::handleButtonClicked(engine::Button* button) {
  ContinueButtonBehavior::handleButtonClicked(button);
  startRoutine(doAdvanceNextFrame());
}

engine::Routine AdvanceCutSceneContinueButtonBehavior::doAdvanceNextFrame() {
  co_await engine::nextFrame();
  // Found after the wait, so the cut scene that advances is the one current in that frame. The
  // cast gives null both for no level parent and for a level of another type.
  auto* level = dynamic_cast<StepRunnerLevel*>(TransformExtensions::findLevelParent(transform()));
  if (level && level->currentCutScene) level->currentCutScene->advanceCutSceneByContinueButton();
}

namespace {

const engine::TypeRegistration<AdvanceCutSceneContinueButtonBehavior, ContinueButtonBehavior> registration(
    "AdvanceCutSceneContinueButtonBehavior");

}  // namespace
}  // namespace vandoly
