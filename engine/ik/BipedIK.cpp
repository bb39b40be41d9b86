/*
 * Binds a biped rig and solves it over the animated pose. The rig is given directly or built from
 * a human animator; ensureRig checks it, bindRig passes its bones to the effectors and to pose_,
 * and solve runs the solver between pose_'s beginSolve and endSolve. ready_ means the rig is
 * bound, rigChecked_ that it was examined since setReferences last ran.
 */
#include "engine/ik/BipedIK.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/ik/BipedHeadEffector.h"
#include "engine/ik/BipedIKSolver.h"
#include "engine/ik/IKSystem.h"
#include "engine/ik/SafeValues.h"
#include "engine/log/Log.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {

const TypeRegistration<BipedIK, Behaviour> registration("BipedIK", &BipedIK::describe);

}  // namespace

// Each element's place equals its enum value, which the lookups by index below rely on.
BipedIK::BipedIK() {
  for (int i = 0; i < kBipedEffectorCount; ++i) effectors_[i].type_ = static_cast<BipedEffector>(i);
  for (int i = 0; i < kBipedLimbCount; ++i) limbs_[i].chain_ = static_cast<BipedLimbChain>(i);
}

void BipedIK::describe(TypeBuilder<BipedIK>& t) {
  t.field("references", &BipedIK::references_)
      .property("positionWeight", &BipedIK::positionWeight, &BipedIK::setPositionWeight)
      .field("effectors", &BipedIK::effectors_)
      .field("limbs", &BipedIK::limbs_)
      .property("headMaintainRotationWeight", &BipedIK::headMaintainRotationWeight,
                &BipedIK::setHeadMaintainRotationWeight);
}

void BipedIK::setReferences(const BipedRig& rig) {
  // Released while pose_ still tracks the old bones, so they return to the animation even if the
  // new rig is rejected.
  pose_.release();
  references_ = rig;
  rigChecked_ = false;
  ready_ = false;
  if (isActiveAndEnabled()) ensureRig();
}

void BipedIK::setPositionWeight(float weight) { ik::assignWeight(positionWeight_, weight); }

void BipedIK::setHeadMaintainRotationWeight(float weight) { ik::assignWeight(headMaintainRotationWeight_, weight); }

BipedIKEffector* BipedIK::effector(BipedEffector type) {
  const int i = static_cast<int>(type);
  // A number cast to the enum from outside 0..8 gives null instead of reading past the array.
  return i >= 0 && i < kBipedEffectorCount ? &effectors_[i] : nullptr;
}

const BipedIKEffector* BipedIK::effector(BipedEffector type) const {
  return const_cast<BipedIK*>(this)->effector(type);
}

BipedIKLimb* BipedIK::limb(BipedLimbChain chain) {
  const int i = static_cast<int>(chain);
  return i >= 0 && i < kBipedLimbCount ? &limbs_[i] : nullptr;
}

const BipedIKLimb* BipedIK::limb(BipedLimbChain chain) const { return const_cast<BipedIK*>(this)->limb(chain); }

BipedIKLimb* BipedIK::limbFor(BipedEffector type) {
  const auto chain = limbOfEffector(type);
  return chain ? limb(*chain) : nullptr;
}

void BipedIK::addHeadEffector(BipedHeadEffector& head) {
  // A head is listed once however often it is added, so one removal is enough.
  if (std::find(headEffectors_.begin(), headEffectors_.end(), &head) == headEffectors_.end())
    headEffectors_.push_back(&head);
}

void BipedIK::removeHeadEffector(BipedHeadEffector& head) {
  // References to heads already destroyed are swept out as well.
  std::erase_if(headEffectors_, [&](const Ref<BipedHeadEffector>& h) { return h.get() == &head || !h; });
}

void BipedIK::onActivate() {
  // An empty rig may still be written before the first solve (a component
  // added by code); a rig given with the object, or one an animator here can
  // build, is bound at once so the effectors know their bones.
  const Animator* animator = getComponent<Animator>();
  if (!references_.isEmpty() || (animator && animator->isHuman())) ensureRig();
  if (IKSystem* system = World::currentSystem<IKSystem>()) system->add(*this);
}

void BipedIK::onDeactivate() {
  if (IKSystem* system = World::existingSystem<IKSystem>()) system->remove(*this);
  // A switched-off solver leaves the animation's pose, not its last result.
  pose_.release();
}

void BipedIK::reportProblem(const std::string& problem) {
  // ensureRig runs on every solve, so an unchanged problem is logged once. bindRig clears the
  // text, and the same problem after a good rig is logged again.
  if (problem == reportedProblem_) return;
  reportedProblem_ = problem;
  Log::error("BipedIK on \"" + object().name() + "\": " + problem +
             "; the solver is off until its references are set again");
}

bool BipedIK::ensureRig() {
  if (ready_) {
    if (references_.isComplete()) return true;
    // A bone was destroyed under a running solver.
    ready_ = false;
    // Tracking nothing hands the surviving bones back and forgets them. rigChecked_ stays set, so
    // a rig that isn't empty is refused from now on until setReferences clears it.
    pose_.track({});
    reportProblem(references_.problem());
    return false;
  }
  // An empty rig is looked at again each frame: an animator's bone map may
  // come later. Any other rig is checked once per write.
  if (rigChecked_ && !references_.isEmpty()) return false;
  rigChecked_ = true;
  if (references_.isEmpty())
    if (const Animator* animator = getComponent<Animator>(); animator && animator->isHuman())
      references_ = BipedRig::fromAnimator(*animator);
  const std::string problem = references_.problem();
  if (!problem.empty()) {
    reportProblem(problem);
    return false;
  }
  bindRig();
  return true;
}

void BipedIK::bindRig() {
  reportedProblem_.clear();
  ready_ = true;
  const BipedRig& r = references_;
  // Must follow the numbering of BipedEffector: root is 0, the left hand 5.
  const std::array<const Ref<Transform>*, kBipedEffectorCount> bones{
      &r.root, &r.leftUpperArm, &r.rightUpperArm, &r.leftThigh, &r.rightThigh,
      &r.leftHand, &r.rightHand, &r.leftFoot, &r.rightFoot};
  for (int i = 0; i < kBipedEffectorCount; ++i) effectors_[i].bone_ = *bones[i];
  shoulderSpineCount_ = 0;
  for (const auto& bone : r.spine) {
    // Counts the leading spine bones that lie above both upper arms and stops at the first that
    // doesn't: with the arms hanging from the second of three, the count is 2.
    if (!r.leftUpperArm->isChildOf(*bone) || !r.rightUpperArm->isChildOf(*bone)) break;
    ++shoulderSpineCount_;
  }
  pose_.track(r.solvedBones());
}

void BipedIK::solve() {
  if (!ensureRig()) return;
  for (auto& e : effectors_) e.follow();
  // Has to precede the solver, which would otherwise build on its own last result.
  pose_.beginSolve();
  // At zero weight the solver is skipped but the begin and end calls still run, so the bones show
  // the animation and the record stays current.
  if (ik::usableWeight(positionWeight_) > 0.0f) {
    BipedIKSolver(*this).run();
  }
  pose_.endSolve();
}

}  // namespace engine
