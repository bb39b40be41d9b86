/*
 * Overrides the pull of one limb chain in postconfigure and puts the saved value back in cleanup.
 * Both look the chain up afresh through the step's solver and do nothing if either is missing.
 */
#include "game/posing/IKStepPointGuidePointSetLimbPullConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"

namespace vandoly {
namespace {

using Configuration = IKStepPointGuidePointSetLimbPullConfiguration;

const engine::TypeRegistration<Configuration, IKStepPointConfiguration> registration(
    "IKStepPointGuidePointSetLimbPullConfiguration", [](auto& t) {
      t.field("chainType", &Configuration::chainType)
          .field("pull", &Configuration::pull)
          .field("originalPull", &Configuration::originalPull);
    });

engine::BipedIKLimb* chainOf(IKStepPoint& stepPoint, engine::BipedLimbChain chain) {
  engine::BipedIK* ik = stepPoint.ik.get();
  return ik ? ik->limb(chain) : nullptr;
}

}  // namespace

void Configuration::postconfigure(IKStepPoint& stepPoint) {
  engine::BipedIKLimb* chain = chainOf(stepPoint, chainType);
  if (!chain) return;
  // Saved only while still negative. If the chain starts at 1 and pull is 0, a second creation
  // without a cleanup would otherwise save 0 and lose the 1.
  if (originalPull < 0.0f) originalPull = chain->pull();
  chain->setPull(pull);
}

void Configuration::cleanup(IKStepPoint& stepPoint) {
  engine::BipedIKLimb* chain = chainOf(stepPoint, chainType);
  // A negative originalPull means nothing was saved, so the chain is left as it is.
  if (chain && originalPull >= 0.0f) chain->setPull(originalPull);
}

}  // namespace vandoly
