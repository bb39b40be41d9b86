/*
 * Groups effectors by limb in one switch, shoulder with hand and thigh with foot; anything else
 * gives an empty result, so callers must test it before use.
 */
#include "engine/ik/BipedEffector.h"

namespace engine {

std::optional<BipedLimbChain> limbOfEffector(BipedEffector effector) {
  switch (effector) {
    case BipedEffector::LeftShoulder:
    case BipedEffector::LeftHand: return BipedLimbChain::LeftArm;
    case BipedEffector::RightShoulder:
    case BipedEffector::RightHand: return BipedLimbChain::RightArm;
    case BipedEffector::LeftThigh:
    case BipedEffector::LeftFoot: return BipedLimbChain::LeftLeg;
    case BipedEffector::RightThigh:
    case BipedEffector::RightFoot: return BipedLimbChain::RightLeg;
    default: return std::nullopt;
  }
}

}  // namespace engine
