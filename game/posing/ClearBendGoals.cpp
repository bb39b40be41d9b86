/*
 * Each activation starts a routine that waits, then clears the bend goals of both arms and both
 * legs.
 */
#include "game/posing/ClearBendGoals.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ClearBendGoals, engine::Behaviour> registration("ClearBendGoals", [](auto& t) {
  t.field("ik", &ClearBendGoals::ik).field("delay", &ClearBendGoals::delay);
});

}  // namespace

void ClearBendGoals::onActivate() { startRoutine(clearLater()); }

engine::Routine ClearBendGoals::clearLater() {
  co_await engine::waitSeconds(delay);
  // Checked after the wait, so the solver need not be assigned yet when the object activates.
  if (!missing_.check(ik, *this, "IK solver")) co_return;
  using engine::BipedLimbChain;
  for (BipedLimbChain chain :
       {BipedLimbChain::LeftArm, BipedLimbChain::LeftLeg, BipedLimbChain::RightArm, BipedLimbChain::RightLeg})
    ik->limb(chain)->clearBendGoal();
}

}  // namespace vandoly
