/*
 * Binds a list of bones and bends them toward a world target each time solve runs. setBones drops
 * the bound state, and ensureChain builds it again on activation, on a bone change while active,
 * or at the next solve. A solve copies the bones' positions into points, moves the points with
 * solveFabrik, then turns the bones onto them with aimChain.
 */
#include "engine/ik/FABRIKChain.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ik/FabrikSolver.h"
#include "engine/ik/IKSystem.h"
#include "engine/ik/SafeValues.h"
#include "engine/log/Log.h"
#include "engine/math/Vector.h"
#include "engine/runtime/World.h"

namespace engine {
namespace {

const TypeRegistration<FABRIKChain, Behaviour> registration("FABRIKChain", &FABRIKChain::describe);

}  // namespace

void FABRIKChain::describe(TypeBuilder<FABRIKChain>& t) {
  t.property("bones", &FABRIKChain::bones, &FABRIKChain::setBones)
      .property("targetPosition", &FABRIKChain::targetPosition, &FABRIKChain::setTargetPosition)
      .property("positionWeight", &FABRIKChain::positionWeight, &FABRIKChain::setPositionWeight)
      .field("iterations", &FABRIKChain::iterations)
      .field("tolerance", &FABRIKChain::tolerance);
}

void FABRIKChain::setBones(const std::vector<Ref<Transform>>& bones) {
  pose_.release();
  bones_ = bones;
  checked_ = false;
  ready_ = false;
  if (isActiveAndEnabled()) ensureChain();
}

Transform* FABRIKChain::baseBone() const { return bones_.empty() ? nullptr : bones_.front().get(); }
Transform* FABRIKChain::tipBone() const { return bones_.empty() ? nullptr : bones_.back().get(); }

void FABRIKChain::setTargetPosition(const Vec3& target) {
  // A refused target also leaves targetSet_ alone, so the chain can still take the tip's own
  // position when it binds.
  if (!ik::isFinite(target)) return;
  target_ = target;
  targetSet_ = true;
}

void FABRIKChain::setPositionWeight(float weight) { ik::assignWeight(positionWeight_, weight); }

void FABRIKChain::onActivate() {
  ensureChain();
  if (IKSystem* system = World::currentSystem<IKSystem>()) system->add(*this);
}

void FABRIKChain::onDeactivate() {
  if (IKSystem* system = World::existingSystem<IKSystem>()) system->remove(*this);
  pose_.release();
}

std::string FABRIKChain::problem() const {
  if (bones_.size() < 2) return "it needs at least two bones, it has " + std::to_string(bones_.size());
  for (size_t i = 0; i < bones_.size(); ++i) {
    const std::string name = "bones[" + std::to_string(i) + "]";
    if (!bones_[i]) return "\"" + name + "\" is empty";
    if (i > 0 && (bones_[i].get() == bones_[i - 1].get() || !bones_[i]->isChildOf(*bones_[i - 1])))
      return "\"" + name + "\" is not below \"bones[" + std::to_string(i - 1) + "]\"";
  }
  return "";
}

// A failed check is remembered: with checked_ set and ready_ clear, this returns false without
// testing again until setBones clears checked_. A bone that dies in a ready chain forces one new
// check.
bool FABRIKChain::ensureChain() {
  // raw_ holds plain pointers, so the refs are tested before a solve uses it.
  const bool alive = std::all_of(bones_.begin(), bones_.end(), [](const Ref<Transform>& b) { return !b.isNull(); });
  if (ready_ && alive) return true;
  if (ready_ || !checked_) {
    checked_ = true;
    ready_ = false;
    const std::string fault = problem();
    if (!fault.empty()) {
      pose_.track({});
      // Setting bones with the same fault again logs nothing; a successful bind forgets the fault.
      if (fault != reportedProblem_)
        Log::error("FABRIKChain on \"" + object().name() + "\": " + fault + "; the chain is off until its bones are set again");
      reportedProblem_ = fault;
      return false;
    }
    reportedProblem_.clear();
    ready_ = true;
    raw_.clear();
    for (auto& bone : bones_) raw_.push_back(bone.get());
    pose_.track(raw_);
    if (!targetSet_) target_ = raw_.back()->position();
  }
  return ready_;
}

void FABRIKChain::solve() {
  if (!ensureChain()) return;
  pose_.beginSolve();
  const float weight = ik::usableWeight(positionWeight_);
  if (weight > 0.0f) {
    points_.clear();
    for (Transform* bone : raw_) points_.push_back(bone->position());
    ik::segmentLengths(points_, lengths_);
    // The weight moves the goal, not the finished rotations: with the tip at x = 0, the target at
    // x = 4 and a weight of 0.25, the goal is x = 1.
    const Vec3 goal = math::lerpUnclamped(points_.back(), target_, weight);
    ik::solveFabrik(points_, lengths_, goal, iterations, tolerance);
    ik::aimChain(raw_, points_);
  }
  pose_.endSolve();
}

}  // namespace engine
