/*
 * Mirrors the step point's state onto a title component, looked up once on creation and possibly
 * absent.
 */
#include "game/timeline/SetTitleStepBehavior.h"

#include "engine/core/SceneObject.h"
#include "game/ui/SetTitle.h"

namespace vandoly {

void SetTitleStepBehavior::onCreate() { setTitle = getComponent<SetTitle>(); }

void SetTitleStepBehavior::handleActiveStateChange(bool isActive) {
  if (setTitle) setTitle->setEnabled(isActive);
}

}  // namespace vandoly
