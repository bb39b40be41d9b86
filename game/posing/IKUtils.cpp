#include "game/posing/IKUtils.h"

#include "engine/ik/BipedIK.h"
#include "engine/tween/Tweens.h"

namespace vandoly {

using engine::BipedEffector;
using engine::BipedLimbChain;

engine::Tweener<float>& IKUtils::DOPositionWeight(engine::BipedIK& ik, float endValue, float duration) {
  engine::Ref<engine::BipedIK> solver = &ik;
  return engine::Tweens::makeOn<float>(
      ik, [solver] { return solver ? solver->positionWeight() : 0.0f; },
      [solver](float w) {
        if (solver) solver->setPositionWeight(w);
      },
      endValue, duration);
}

engine::Transform* IKUtils::getBoneReferenceForEffector(engine::BipedIK& ik, BipedEffector effector) {
  const engine::BipedRig& rig = ik.references();
  switch (effector) {
    case BipedEffector::Body: return rig.root.get();
    case BipedEffector::LeftShoulder: return rig.leftUpperArm.get();
    case BipedEffector::RightShoulder: return rig.rightUpperArm.get();
    case BipedEffector::LeftThigh: return rig.leftThigh.get();
    case BipedEffector::RightThigh: return rig.rightThigh.get();
    case BipedEffector::LeftHand: return rig.leftHand.get();
    case BipedEffector::RightHand: return rig.rightHand.get();
    case BipedEffector::LeftFoot: return rig.leftFoot.get();
    case BipedEffector::RightFoot: return rig.rightFoot.get();
  }
  return nullptr;
}

bool IKUtils::isLimb(BipedEffector effector) {
  return effector == BipedEffector::LeftHand || effector == BipedEffector::RightHand ||
         effector == BipedEffector::LeftFoot || effector == BipedEffector::RightFoot;
}

BipedLimbChain IKUtils::convertTypeToLimb(BipedEffector effector) {
  switch (effector) {
    case BipedEffector::RightHand: return BipedLimbChain::RightArm;
    case BipedEffector::LeftFoot: return BipedLimbChain::LeftLeg;
    case BipedEffector::RightFoot: return BipedLimbChain::RightLeg;
    default: return BipedLimbChain::LeftArm;
  }
}

}  // namespace vandoly
