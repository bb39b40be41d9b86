/*
 * Copies two rotation-holding weights onto the solver's leg chains in configure, one per leg.
 * Nothing here saves or restores the earlier weights, so they stay until something else writes
 * them.
 */
#include "game/posing/IKStepPointIKConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepPointIKConfiguration, IKStepPointConfiguration> registration(
    "IKStepPointIKConfiguration", [](auto& t) {
      t.field("maintainRightFootRotWeight", &IKStepPointIKConfiguration::maintainRightFootRotWeight)
          .field("maintainLeftFootRotWeight", &IKStepPointIKConfiguration::maintainLeftFootRotWeight);
    });

}  // namespace

void IKStepPointIKConfiguration::configure(IKStepPoint& stepPoint) {
  engine::BipedIK* ik = stepPoint.ik.get();
  // Without a solver the step is skipped and the weights are not applied later by this component.
  if (!ik) return;
  ik->limb(engine::BipedLimbChain::LeftLeg)->setMaintainRotationWeight(maintainLeftFootRotWeight);
  ik->limb(engine::BipedLimbChain::RightLeg)->setMaintainRotationWeight(maintainRightFootRotWeight);
}

}  // namespace vandoly
