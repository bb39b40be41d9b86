#pragma once
// Small operations on the full-body solver shared by the step points and
// scene components: weight tweens, the bone an effector pulls and the
// mappings between effectors, the solver's limb chains and the ragdoll limbs.
//
// The tweens start at once and target the IK component: killing the tweens
// of that component stops them, and they die with it. They are returned so
// the caller can chain settings or keep them to kill.
#include "engine/ik/BipedEffector.h"
#include "engine/tween/Tweener.h"
#include "game/posing/Limb.h"

namespace engine {
class BipedIK;
class Transform;
}  // namespace engine

namespace vandoly {

class IKUtils {
 public:
  // The solver's overall position weight, from its current value.
  static engine::Tweener<float>& DOPositionWeight(engine::BipedIK& ik, float endValue, float duration);
  // One effector's position weight, from its current value.
  static engine::Tweener<float>& DOPositionWeight(engine::BipedIK& ik, engine::BipedEffector effector, float endValue,
                                                  float duration);
  // One effector's rotation weight, from its current value.
  static engine::Tweener<float>& DORotationWeight(engine::BipedIK& ik, engine::BipedEffector effector, float endValue,
                                                  float duration);
  // Body → the rig's root; shoulders → upper arms; thighs, hands and feet →
  // themselves; any other value → none.
  static engine::Transform* getBoneReferenceForEffector(engine::BipedIK& ik, engine::BipedEffector effector);
  // Hands and feet.
  static bool isLimb(engine::BipedEffector effector);
  // A hand's or foot's limb chain; every other effector gives LeftArm, so
  // callers test isLimb first.
  static engine::BipedLimbChain convertTypeToLimb(engine::BipedEffector effector);
  // The effector that moves a ragdoll limb best: a leg or arm root its
  // thigh or shoulder, the rest of a leg or arm its foot or hand; the trunk,
  // the head and any value outside the enumeration the body.
  static engine::BipedEffector getBestEffectorForLimb(Limb limb);
};

}  // namespace vandoly
