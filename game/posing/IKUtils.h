#pragma once
// Small operations on the full-body solver shared by the step points and
// scene components: weight tweens, the bone an effector pulls and the
// mappings between effectors and the solver's limb chains.
#include "engine/ik/BipedEffector.h"
#include "engine/tween/Tweener.h"

namespace engine {
class BipedIK;
class Transform;
}  // namespace engine

namespace vandoly {

class IKUtils {
 public:
  // Tweens the solver's overall position weight from its current value; the
  // tween targets the IK component, so killing its tweens stops it.
  static engine::Tweener<float>& DOPositionWeight(engine::BipedIK& ik, float endValue, float duration);
  // Body → the rig's root; shoulders → upper arms; thighs, hands and feet →
  // themselves; any other value → none.
  static engine::Transform* getBoneReferenceForEffector(engine::BipedIK& ik, engine::BipedEffector effector);
  // Hands and feet.
  static bool isLimb(engine::BipedEffector effector);
  // A hand's or foot's limb chain; every other effector gives LeftArm, so
  // callers test isLimb first.
  static engine::BipedLimbChain convertTypeToLimb(engine::BipedEffector effector);
};

}  // namespace vandoly
