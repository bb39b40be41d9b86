/*
 * On activation writes one reach value to the left and right arm chains of the solver.
 */
#include "game/posing/SetIKArmReach.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetIKArmReach, engine::Behaviour> registration("SetIKArmReach", [](auto& t) {
  t.field("ik", &SetIKArmReach::ik).field("reach", &SetIKArmReach::reach);
});

}  // namespace

void SetIKArmReach::onActivate() {
  if (!missing_.check(ik, *this, "IK solver")) return;
  // Written directly, with no tween, so the change does not fade in.
  ik->limb(engine::BipedLimbChain::LeftArm)->setReach(reach);
  ik->limb(engine::BipedLimbChain::RightArm)->setReach(reach);
}

}  // namespace vandoly
