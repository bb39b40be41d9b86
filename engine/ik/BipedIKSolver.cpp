#include "engine/ik/BipedIKSolver.h"

#include <algorithm>

#include "engine/ik/BipedHeadEffector.h"
#include "engine/ik/BipedIK.h"
#include "engine/ik/FabrikSolver.h"
#include "engine/ik/SafeValues.h"
#include "engine/ik/TwoBoneSolver.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

// Passes the spine bend may take; a spine has a few bones and starts close.
constexpr int kSpineIterations = 8;
constexpr float kSpineTolerance = 1e-4f;
// Passes of the body pull: limbs pulling different ways settle in a few.
constexpr int kPullIterations = 3;
constexpr float kNegligibleSqr = 1e-12f;
// Limb indexes (BipedLimbChain order).
constexpr std::array<int, 2> kArms = {0, 1};
constexpr std::array<int, 2> kLegs = {2, 3};

// The part of the way from `from` to `target` beyond `length`: how far a limb
// of that length rooted at `from` falls short of the target.
Vec3 shortfall(const Vec3& from, const Vec3& target, float length) {
  const Vec3 toTarget = target - from;
  const float distance = math::magnitude(toTarget);
  if (distance <= length || distance < 1e-6f) return Vec3(0.0f);
  return toTarget * ((distance - length) / distance);
}

// Weighted mean of pulls whose weights may sum to less than 1: a single pull
// of weight w keeps its full w x pull.
struct PullSum {
  Vec3 sum{0.0f};
  float weight = 0.0f;
  void add(const Vec3& pull, float w) {
    sum += pull * w;
    weight += w;
  }
  Vec3 mean() const { return weight > 0.0f ? sum / std::max(1.0f, weight) : Vec3(0.0f); }
};

}  // namespace

BipedIKSolver::BipedIKSolver(BipedIK& ik)
    : ik_(ik),
      weight_(ik::usableWeight(ik.positionWeight_)),
      root_(ik.references_.root.get()),
      pelvis_(ik.references_.pelvis.get()),
      head_(ik.references_.head.get()) {
  const BipedRig& r = ik.references_;
  limbs_ = {{
      {r.leftUpperArm.get(), r.leftForearm.get(), r.leftHand.get(), BipedEffector::LeftShoulder, BipedEffector::LeftHand},
      {r.rightUpperArm.get(), r.rightForearm.get(), r.rightHand.get(), BipedEffector::RightShoulder,
       BipedEffector::RightHand},
      {r.leftThigh.get(), r.leftCalf.get(), r.leftFoot.get(), BipedEffector::LeftThigh, BipedEffector::LeftFoot},
      {r.rightThigh.get(), r.rightCalf.get(), r.rightFoot.get(), BipedEffector::RightThigh, BipedEffector::RightFoot},
  }};
}

const BipedIKEffector& BipedIKSolver::effector(BipedEffector e) const {
  return ik_.effectors_[static_cast<size_t>(e)];
}

float BipedIKSolver::positionWeight(BipedEffector e) const {
  return ik::usableWeight(effector(e).positionWeight_) * weight_;
}

float BipedIKSolver::rotationWeight(BipedEffector e) const {
  return ik::usableWeight(effector(e).rotationWeight_) * weight_;
}

float BipedIKSolver::length(const Limb& limb) {
  return math::distance(limb.upper->position(), limb.middle->position()) +
         math::distance(limb.middle->position(), limb.end->position());
}

void BipedIKSolver::run() {
  readAnimation();
  moveBody();
  bendSpine();
  for (int i = 0; i < kBipedLimbCount; ++i) solveLimb(i);
}

void BipedIKSolver::readAnimation() {
  for (Limb& limb : limbs_) {
    limb.animatedEndRotation = limb.end->rotation();
    limb.length = length(limb);
  }
  animatedHeadRotation_ = head_->rotation();
}

// ---- body ----

Vec3 BipedIKSolver::bodyOffset() const {
  const BipedIKEffector& body = effector(BipedEffector::Body);
  return (body.position() - root_->position()) * positionWeight(BipedEffector::Body);
}

Vec3 BipedIKSolver::rootEffectorShift(LimbPair pair) const {
  PullSum roots;
  for (int index : pair) {
    const Limb& limb = limbs_[index];
    const float w = positionWeight(limb.rootEffector);
    if (w > 0.0f) roots.add(effector(limb.rootEffector).position() - limb.upper->position(), w);
  }
  return roots.mean();
}

Vec3 BipedIKSolver::reachShortfall(LimbPair pair, const Vec3& offset) const {
  Vec3 lean(0.0f);
  for (int index : pair) {
    const Limb& limb = limbs_[index];
    const float w = positionWeight(limb.endEffector) * ik_.limbs_[index].reach();
    if (w > 0.0f) lean += shortfall(limb.upper->position() + offset, effector(limb.endEffector).position(), limb.length) * w;
  }
  return lean;
}

Vec3 BipedIKSolver::pullOffset(const Vec3& offset) const {
  Vec3 pulled(0.0f);
  for (int pass = 0; pass < kPullIterations; ++pass) {
    PullSum pulls;
    for (int i = 0; i < kBipedLimbCount; ++i) {
      const Limb& limb = limbs_[i];
      const float w = positionWeight(limb.endEffector) * ik_.limbs_[i].pull();
      if (w <= 0.0f) continue;
      pulls.add(shortfall(limb.upper->position() + offset + pulled, effector(limb.endEffector).position(), limb.length), w);
    }
    const Vec3 step = pulls.mean();
    if (math::sqrMagnitude(step) < kNegligibleSqr) break;
    pulled += step;
  }
  return pulled;
}

void BipedIKSolver::moveBody() {
  bodyEffectorOffset_ = bodyOffset();
  Vec3 offset = bodyEffectorOffset_ + rootEffectorShift(kLegs);
  offset += reachShortfall(kLegs, offset);
  offset += pullOffset(offset);
  if (math::sqrMagnitude(offset) > kNegligibleSqr) pelvis_->setPosition(pelvis_->position() + offset);

  const float turnWeight = rotationWeight(BipedEffector::Body);
  if (turnWeight > 0.0f) {
    // Like the position, the body's rotation target stands for the root.
    const Quat turn = effector(BipedEffector::Body).rotation() * math::inverse(root_->rotation());
    pelvis_->setRotation(math::slerp(identityRotation(), turn, turnWeight) * pelvis_->rotation());
  }
}

// ---- spine and head ----

Vec3 BipedIKSolver::shoulderMiddle() const {
  return (limbs_[kArms[0]].upper->position() + limbs_[kArms[1]].upper->position()) * 0.5f;
}

Vec3 BipedIKSolver::shoulderShift() const {
  Vec3 shift = rootEffectorShift(kArms) + reachShortfall(kArms, Vec3(0.0f));
  // Without dragging, the body's move stays in the hips: the spine bends the
  // shoulders back over their animated place.
  if (!effector(BipedEffector::Body).dragChildNodes()) shift -= bodyEffectorOffset_;
  return shift;
}

Vec3 BipedIKSolver::headShift() const {
  PullSum heads;
  for (const auto& ref : ik_.headEffectors_)
    if (const BipedHeadEffector* h = ref.get()) {
      const float w = ik::usableWeight(h->positionWeight()) * weight_;
      if (w > 0.0f) heads.add(h->transform().position() - head_->position(), w);
    }
  return heads.mean();
}

template <typename Carried>
void BipedIKSolver::bendSpineToward(size_t spineBones, const Vec3& shift, Carried carried) {
  if (spineBones == 0 || math::sqrMagnitude(shift) <= kNegligibleSqr) return;
  auto& bones = ik_.spineBones_;
  auto& points = ik_.spinePoints_;
  bones.clear();
  points.clear();
  for (size_t i = 0; i < spineBones; ++i) {
    Transform* bone = ik_.references_.spine[i].get();
    bones.push_back(bone);
    points.push_back(bone->position());
  }
  points.push_back(carried());
  ik::segmentLengths(points, ik_.spineLengths_);
  ik::solveFabrik(points, ik_.spineLengths_, points.back() + shift, kSpineIterations, kSpineTolerance);
  ik::aimChain(bones, points, carried);
}

void BipedIKSolver::bendSpine() {
  // Shoulders first, then the head, which rides on them unless it is pulled.
  // The shoulders bend only the spine bones that carry both upper arms (not a
  // neck listed in the spine); the head bends the whole spine.
  bendSpineToward(ik_.shoulderSpineCount_, shoulderShift(), [this] { return shoulderMiddle(); });
  bendSpineToward(ik_.references_.spine.size(), headShift(), [this] { return head_->position(); });
  const float keep = ik::usableWeight(ik_.headMaintainRotationWeight_) * weight_;
  if (keep > 0.0f) head_->setRotation(math::slerp(head_->rotation(), animatedHeadRotation_, keep));
}

// ---- limbs ----

void BipedIKSolver::solveLimb(int index) {
  Limb& limb = limbs_[index];
  const BipedIKLimb& settings = ik_.limbs_[index];
  const BipedIKEffector& end = effector(limb.endEffector);
  const float w = positionWeight(limb.endEffector);
  Transform* goal = settings.bendGoal();
  const float goalWeight = goal ? ik::usableWeight(settings.bendGoalWeight()) * weight_ : 0.0f;

  if (w > 0.0f || goalWeight > 0.0f) {
    const Vec3 upper = limb.upper->position();
    const Vec3 target = math::lerpUnclamped(limb.end->position(), end.position(), w);
    Vec3 side = ik::bendDirectionOf(upper, limb.middle->position(), limb.end->position());
    if (side == Vec3(0.0f)) side = defaultBendSide(index);
    if (goalWeight > 0.0f) {
      const Vec3 towardGoal = math::normalized(math::projectOnPlane(goal->position() - upper, target - upper));
      const Vec3 blended = math::normalized(math::lerpUnclamped(side, towardGoal, goalWeight));
      side = blended != Vec3(0.0f) ? blended : towardGoal;
    }
    ik::solveTwoBone(*limb.upper, *limb.middle, *limb.end, target, side);
  }

  const float keep = ik::usableWeight(settings.maintainRotationWeight()) * weight_;
  if (keep > 0.0f) limb.end->setRotation(math::slerp(limb.end->rotation(), limb.animatedEndRotation, keep));
  const float turn = rotationWeight(limb.endEffector);
  if (turn > 0.0f) limb.end->setRotation(math::slerp(limb.end->rotation(), end.rotation(), turn));
}

Vec3 BipedIKSolver::defaultBendSide(int index) const {
  // A straight limb has no side of its own: elbows bend back, knees forward.
  const Vec3 forward = root_->forward();
  return index == kArms[0] || index == kArms[1] ? -forward : forward;
}

}  // namespace engine
