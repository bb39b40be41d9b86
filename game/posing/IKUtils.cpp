/*
 * Builds weight tweens for the biped solver and maps effectors and limbs onto each other. The
 * tween functions differ only in the getter and setter they pass to tweenWeight, which ties the
 * tween to the solver. The mappings keep no state and give a fallback for values without an entry
 * of their own.
 */
#include "game/posing/IKUtils.h"

#include <array>

#include "engine/ik/BipedIK.h"
#include "engine/tween/Tweens.h"

namespace vandoly {

using engine::BipedEffector;
using engine::BipedLimbChain;

namespace {

// A tween of one weight of the solver, through accessors that find it again
// on every step; it targets the solver.
template <typename Get, typename Set>
engine::Tweener<float>& tweenWeight(engine::BipedIK& ik, Get get, Set set, float endValue, float duration) {
  // The Ref tests false once the solver is destroyed, so a late step reads 0 and writes nothing.
  // The accessors capture copies of it because they outlive this call.
  engine::Ref<engine::BipedIK> solver = &ik;
  return engine::Tweens::makeOn<float>(
      ik, [solver, get] { return solver ? get(*solver) : 0.0f; },
      [solver, set](float w) {
        if (solver) set(*solver, w);
      },
      endValue, duration);
}

// Limbs LeftUpperLeg (5) to RightHand (16), in enumeration order.
constexpr std::array<BipedEffector, 12> kEffectorOfLimbFromLeftUpperLeg{
    BipedEffector::LeftThigh, BipedEffector::LeftFoot,      BipedEffector::LeftFoot,     BipedEffector::RightThigh,
    BipedEffector::RightFoot, BipedEffector::RightFoot,     BipedEffector::LeftShoulder, BipedEffector::LeftHand,
    BipedEffector::LeftHand,  BipedEffector::RightShoulder, BipedEffector::RightHand,    BipedEffector::RightHand,
};

}  // namespace

engine::Tweener<float>& IKUtils::DOPositionWeight(engine::BipedIK& ik, float endValue, float duration) {
  return tweenWeight(
      ik, [](engine::BipedIK& s) { return s.positionWeight(); },
      [](engine::BipedIK& s, float w) { s.setPositionWeight(w); }, endValue, duration);
}

engine::Tweener<float>& IKUtils::DOPositionWeight(engine::BipedIK& ik, BipedEffector effector, float endValue,
                                                  float duration) {
  // The effector is looked up by its enum value on each step instead of being kept as a pointer.
  // If the solver has none, the getter reads 0 and the setter does nothing, so the tween runs
  // without effect.
  return tweenWeight(
      ik,
      [effector](engine::BipedIK& s) {
        const engine::BipedIKEffector* e = s.effector(effector);
        return e ? e->positionWeight() : 0.0f;
      },
      [effector](engine::BipedIK& s, float w) {
        if (engine::BipedIKEffector* e = s.effector(effector)) e->setPositionWeight(w);
      },
      endValue, duration);
}

engine::Tweener<float>& IKUtils::DORotationWeight(engine::BipedIK& ik, BipedEffector effector, float endValue,
                                                  float duration) {
  // Works like the position overload but writes a separate value, so it leaves the effector's
  // position weight alone.
  return tweenWeight(
      ik,
      [effector](engine::BipedIK& s) {
        const engine::BipedIKEffector* e = s.effector(effector);
        return e ? e->rotationWeight() : 0.0f;
      },
      [effector](engine::BipedIK& s, float w) {
        if (engine::BipedIKEffector* e = s.effector(effector)) e->setRotationWeight(w);
      },
      endValue, duration);
}

engine::Transform* IKUtils::getBoneReferenceForEffector(engine::BipedIK& ik, BipedEffector effector) {
  const engine::BipedRig& rig = ik.references();
  // With no default case, compilers can warn when an effector is added to the enumeration without
  // a bone here. Callers must be ready for the null returned below.
  switch (effector) {
    case BipedEffector::Body:
      return rig.root.get();
    case BipedEffector::LeftShoulder:
      return rig.leftUpperArm.get();
    case BipedEffector::RightShoulder:
      return rig.rightUpperArm.get();
    case BipedEffector::LeftThigh:
      return rig.leftThigh.get();
    case BipedEffector::RightThigh:
      return rig.rightThigh.get();
    case BipedEffector::LeftHand:
      return rig.leftHand.get();
    case BipedEffector::RightHand:
      return rig.rightHand.get();
    case BipedEffector::LeftFoot:
      return rig.leftFoot.get();
    case BipedEffector::RightFoot:
      return rig.rightFoot.get();
  }
  return nullptr;
}

bool IKUtils::isLimb(BipedEffector effector) {
  return effector == BipedEffector::LeftHand || effector == BipedEffector::RightHand ||
         effector == BipedEffector::LeftFoot || effector == BipedEffector::RightFoot;
}

BipedLimbChain IKUtils::convertTypeToLimb(BipedEffector effector) {
  // LeftHand has no case of its own and uses the default, so LeftArm is both a real answer and the
  // fallback; the result alone cannot tell them apart.
  switch (effector) {
    case BipedEffector::RightHand:
      return BipedLimbChain::RightArm;
    case BipedEffector::LeftFoot:
      return BipedLimbChain::LeftLeg;
    case BipedEffector::RightFoot:
      return BipedLimbChain::RightLeg;
    default:
      return BipedLimbChain::LeftArm;
  }
}

BipedEffector IKUtils::getBestEffectorForLimb(Limb limb) {
  // Rebased so that LeftUpperLeg gives 0. RightHand gives 16 - 5 = 11, the last of the 12 entries;
  // a limb before LeftUpperLeg goes negative.
  const int index = static_cast<int>(limb) - static_cast<int>(Limb::LeftUpperLeg);
  // Checked while the index is still signed: cast to size_t first, -1 would become a huge number.
  // The table's order must follow the Limb enumeration.
  if (index < 0 || index >= static_cast<int>(kEffectorOfLimbFromLeftUpperLeg.size())) return BipedEffector::Body;
  return kEffectorOfLimbFromLeftUpperLeg[static_cast<size_t>(index)];
}

}  // namespace vandoly
