/*
 * Reparents the child at once or from an end-of-frame routine, and does nothing unless all three
 * transforms are set.
 */
#include "game/components/SetParentWithOrientation.h"

namespace vandoly {

void SetParentWithOrientation::onActivate() {
  if (waitForEndOfFrame)
    startRoutine(doSetParentAtEndOfFrame());
  else
    setParent();
}

engine::Routine SetParentWithOrientation::doSetParentAtEndOfFrame() {
  co_await engine::endOfFrame();
  setParent();
}

void SetParentWithOrientation::setParent() {
  if (!parent || !child || !orientation) return;
  child->setParent(parent.get(), true);
  // Set after reparenting, so orientation's local numbers now count relative to the new parent.
  child->setLocalPosition(orientation->localPosition());
  child->setLocalRotation(orientation->localRotation());
}

}  // namespace vandoly
