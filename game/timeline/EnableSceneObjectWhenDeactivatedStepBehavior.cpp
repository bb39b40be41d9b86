/*
 * Acts only when the point goes off; going on leaves the object untouched.
 */
#include "game/timeline/EnableSceneObjectWhenDeactivatedStepBehavior.h"

namespace vandoly {

void EnableSceneObjectWhenDeactivatedStepBehavior::handleActiveStateChange(bool isActive) {
  if (!isActive && obj) obj->setActive(true);
}

}  // namespace vandoly
