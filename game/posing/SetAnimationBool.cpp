/*
 * Drives one animator bool from the activation state of its object, and can switch root motion on
 * along the way.
 */
#include "game/posing/SetAnimationBool.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = SetAnimationBool;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetAnimationBool", [](auto& t) {
  t.field("animator", &C::animator)
      .field("paramName", &C::paramName)
      .field("value", &C::value)
      .field("turnOnApplyRootMotion", &C::turnOnApplyRootMotion)
      .field("unassignOnDisable", &C::unassignOnDisable);
});

}  // namespace

void SetAnimationBool::onActivate() {
  if (!missing_.check(animator, *this, "animator")) return;
  animator->setBool(paramName, value);
  if (turnOnApplyRootMotion) animator->applyRootMotion = true;
}

void SetAnimationBool::onDeactivate() {
  // Writes the opposite of `value`, not the earlier state: with `value` true the bool ends false
  // even if it was true before activation. Root motion stays on.
  if (unassignOnDisable && animator) animator->setBool(paramName, !value);
}

}  // namespace vandoly
