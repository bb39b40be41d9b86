#pragma once
// One limb chain of the biped solver (arm: upper arm, forearm, hand; leg:
// thigh, calf, foot). Reach it through `BipedIK::limb(chain)`. All weights are
// 0..1 (clamped; non-finite values are refused).
//
//   reach                   how much of a hand or foot target beyond the
//                           limb's length the limb's root makes up by itself:
//                           an arm leans the spine toward it, a leg shifts the
//                           pelvis                                  default 0
//   pull                    how strongly this limb drags the whole body toward
//                           an unreachable target; limbs pulling different
//                           ways share the move by their pull        default 1
//   bendGoal                a transform the middle joint (elbow, knee) bends
//                           toward; none keeps the animation's bend side
//   bendGoalWeight          how much the bend goal decides the side  default 0
//   maintainRotationWeight  how much the hand or foot keeps its animated world
//                           rotation instead of turning with the limb; on the
//                           legs this is the foot-rotation keeping    default 0
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedEffector.h"

namespace engine {

class BipedIKLimb {
 public:
  BipedLimbChain chain() const { return chain_; }

  float reach() const { return reach_; }
  void setReach(float reach);
  float pull() const { return pull_; }
  void setPull(float pull);

  Transform* bendGoal() const { return bendGoal_.get(); }
  // The goal and its weight together; a null goal is the same as clearBendGoal.
  void setBendGoal(Transform* goal, float weight);
  void setBendGoal(Transform* goal) { bendGoal_ = goal; }
  float bendGoalWeight() const { return bendGoalWeight_; }
  void setBendGoalWeight(float weight);
  // No goal, weight 0: the limb bends to the animation's side again, and a
  // later goal fades in from nothing.
  void clearBendGoal();

  float maintainRotationWeight() const { return maintainRotationWeight_; }
  void setMaintainRotationWeight(float weight);

  static void describe(RecordBuilder<BipedIKLimb>& r);

 private:
  friend class BipedIK;

  BipedLimbChain chain_ = BipedLimbChain::LeftArm;
  float reach_ = 0.0f;
  float pull_ = 1.0f;
  Ref<Transform> bendGoal_;
  float bendGoalWeight_ = 0.0f;
  float maintainRotationWeight_ = 0.0f;
};

}  // namespace engine
