/*
 * Switches a behaviour on or off and refreshes its liveness only when the value changes.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/SceneHost.h"

namespace engine {

void Behaviour::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  SceneHost::refreshLiveness(*this);
}

}  // namespace engine
