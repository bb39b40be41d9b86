/*
 * Copies the step point's on/off state to the object's active state; a missing object is ignored.
 */
#include "game/timeline/EnableSceneObjectStepBehavior.h"

namespace vandoly {

void EnableSceneObjectStepBehavior::handleActiveStateChange(bool isActive) {
  if (!obj) return;
  if (isActive)
    obj->setActive(true);
  else if (allowDeactivating)
    obj->setActive(false);
}

}  // namespace vandoly
