/*
 * Applies the step point's state inverted: on hides `obj`, off shows it, whatever its earlier
 * state.
 */
#include "game/timeline/DisableSceneObjectStepBehavior.h"

namespace vandoly {

void DisableSceneObjectStepBehavior::handleActiveStateChange(bool isActive) {
  if (obj) obj->setActive(!isActive);
}

}  // namespace vandoly
