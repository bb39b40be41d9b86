#pragma once
// The full-body biped solver: a component on the character's animator object
// that bends the animated pose toward effector targets every frame.
//
// In:
//   references()          the rig (BipedRig.h); setReferences re-initialises.
//                          Left empty, it is built from the humanoid bone map
//                          of an animator on the same object when one exists.
//   positionWeight         0..1 over everything: 0 shows pure animation, 1 the
//                          full solve                               default 1
//   effector(type)         nine targets with weights (BipedIKEffector.h)
//   limb(chain)            four limbs: reach, pull, bend goal, rotation keeping
//                          (BipedIKLimb.h)
//   headMaintainRotationWeight  0..1: the head keeps its animated world
//                          rotation while the spine bends           default 0
//   head effectors         BipedHeadEffector components naming this solver
// Out: the bones of the rig, written once per frame in the IK phase (after
//   animation and root motion, before late update and the end of the frame).
//   The root is read, never moved.
//
// The solve, in stages (BipedIKSolver):
//   1. start from this frame's animated pose (AnimatedPose.h);
//   2. move the body: the body effector's target stands for the root, so the
//      pelvis shifts by (target - root) x weight; thigh effectors shift it
//      toward their targets; leg reach and limb pull drag it toward hand and
//      foot targets out of reach; the body's rotation target turns the pelvis;
//   3. bend the spine (FABRIK over spine bones and head) to carry the
//      shoulder effectors, the head effectors and the arms' reach;
//   4. solve each limb as a two-bone chain toward lerp(animated end, target,
//      weight), bending toward its animated side or its bend goal; then the
//      hand or foot keeps its animated rotation by maintainRotationWeight and
//      turns to the effector's rotation by its rotation weight.
// Every effector weight is multiplied by positionWeight.
//
// Bad input: a rig with an empty or misplaced bone switches the solver off
// with one logged error naming the bone, until the references are written
// again; a bone destroyed later does the same. Non-finite targets and weights
// are refused by the setters; a solve that would still produce a non-finite
// bone leaves the animated pose instead.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/AnimatedPose.h"
#include "engine/ik/BipedEffector.h"
#include "engine/ik/BipedIKEffector.h"
#include "engine/ik/BipedIKLimb.h"
#include "engine/ik/BipedRig.h"

namespace engine {

class BipedHeadEffector;

class BipedIK : public Behaviour {
 public:
  BipedIK();

  const BipedRig& references() const { return references_; }
  void setReferences(const BipedRig& rig);
  // The rig is usable and the solver runs while live.
  bool isReady() const { return ready_; }

  float positionWeight() const { return positionWeight_; }
  void setPositionWeight(float weight);

  // Null for a value outside the enumeration.
  BipedIKEffector* effector(BipedEffector type);
  const BipedIKEffector* effector(BipedEffector type) const;
  BipedIKLimb* limb(BipedLimbChain chain);
  const BipedIKLimb* limb(BipedLimbChain chain) const;
  // The limb an effector belongs to (limbOfEffector); null for Body.
  BipedIKLimb* limbFor(BipedEffector type);

  float headMaintainRotationWeight() const { return headMaintainRotationWeight_; }
  void setHeadMaintainRotationWeight(float weight);

  // Head effectors register themselves while they are live.
  void addHeadEffector(BipedHeadEffector& head);
  void removeHeadEffector(BipedHeadEffector& head);

  // One solve of this frame; the IK phase calls it.
  void solve();

  void onActivate() override;
  void onDeactivate() override;

  // The registered fields: references, positionWeight, effectors (nine, in
  // BipedEffector order), limbs (four), headMaintainRotationWeight.
  static void describe(TypeBuilder<BipedIK>& t);

 private:
  friend class BipedIKSolver;

  // Binds the rig on first use after a change; false (logged once) when it
  // cannot be used.
  bool ensureRig();
  // The rig is usable: bind the effectors' bones and track the pose.
  void bindRig();
  void reportProblem(const std::string& problem);

  BipedRig references_;
  float positionWeight_ = 1.0f;
  std::array<BipedIKEffector, kBipedEffectorCount> effectors_;
  std::array<BipedIKLimb, kBipedLimbCount> limbs_;
  float headMaintainRotationWeight_ = 0.0f;

  std::vector<Ref<BipedHeadEffector>> headEffectors_;
  AnimatedPose pose_;
  // Leading spine bones that carry both upper arms.
  size_t shoulderSpineCount_ = 0;
  // Scratch for the spine bend, kept to spare an allocation per frame.
  std::vector<Transform*> spineBones_;
  std::vector<Vec3> spinePoints_;
  std::vector<float> spineLengths_;
  bool rigChecked_ = false;
  bool ready_ = false;
  std::string reportedProblem_;
};

}  // namespace engine
