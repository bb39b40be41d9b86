/*
 * Tracks one arrow at a time: going on spawns it from the shared template under the enclosing
 * level, and going off or deactivation hands it to a timed hide.
 */
#include "game/timeline/ShowHintArrowStepBehavior.h"

#include "game/common/TransformUtils.h"
#include "game/flow/TemplateReferences.h"
#include "game/timeline/CharacterTemplates.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

void ShowHintArrowStepBehavior::handleActiveStateChange(bool isActive) {
  hideHint();
  if (!isActive) return;
  // The screen reads its direction on its first start, so it is set before that.
  StepRunnerLevel* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  engine::SceneObject* hint = CharacterTemplates::spawn(&TemplateReferences::moveHintUi, level ? &level->transform() : nullptr);
  if (!hint) return;
  moveHintUiInstance = hint->getComponent<MoveHintUI>();
  if (moveHintUiInstance) moveHintUiInstance->direction = direction;
}

// The reference is dropped at once, while the old arrow still runs its own hide, so a second call
// finds nothing left to hide.
void ShowHintArrowStepBehavior::hideHint() {
  if (MoveHintUI* hint = moveHintUiInstance.get()) hint->hideAndDestroy(kHideDuration);
  moveHintUiInstance = nullptr;
}

}  // namespace vandoly
