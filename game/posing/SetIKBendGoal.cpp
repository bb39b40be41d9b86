/*
 * On activation attaches a bend goal to one limb of the solver, then sets or tweens that goal's
 * weight.
 */
#include "game/posing/SetIKBendGoal.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/SettingTween.h"

namespace vandoly {
namespace {

using C = SetIKBendGoal;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetIKBendGoal", [](auto& t) {
  t.field("ik", &C::ik)
      .field("limb", &C::limb)
      .field("bendGoal", &C::bendGoal)
      .field("weight", &C::weight)
      .field("duration", &C::duration);
});

}  // namespace

void SetIKBendGoal::onActivate() {
  // The order matters: ik is dereferenced for the limb only once it has passed its own check.
  if (!missing_.check(ik, *this, "IK solver") || !missing_.check(ik->limb(limb), *this, "limb")) return;
  // The goal changes at once; the duration spreads out just the weight.
  ik->limb(limb)->setBendGoal(bendGoal.get());
  engine::Ref<engine::BipedIK> solver = ik;
  const engine::BipedLimbChain c = limb;
  SettingTween::setOrTween(
      *solver, [solver, c] { return solver->limb(c)->bendGoalWeight(); },
      [solver, c](float w) { solver->limb(c)->setBendGoalWeight(w); }, weight, duration);
}

}  // namespace vandoly
