/*
 * Filters repeated switches, so concrete behaviours see strictly alternating on and off calls
 * through setActive.
 */
#include "game/timeline/CustomStepBehavior.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CustomStepBehavior, engine::Behaviour> registration("CustomStepBehavior");

}  // namespace

bool CustomStepBehavior::setActive(bool b) {
  if (b == active) return false;
  // Updated first, so the handler already reads the new state.
  active = b;
  handleActiveStateChange(b);
  return true;
}

}  // namespace vandoly
