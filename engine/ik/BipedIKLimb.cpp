/*
 * Keeps one limb's weights and bend goal, with the weight setters sharing one filter and the
 * goal's weight cleared along with the goal.
 */
#include "engine/ik/BipedIKLimb.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ik/SafeValues.h"

namespace engine {

void BipedIKLimb::setReach(float reach) { ik::assignWeight(reach_, reach); }
void BipedIKLimb::setPull(float pull) { ik::assignWeight(pull_, pull); }
void BipedIKLimb::setBendGoalWeight(float weight) { ik::assignWeight(bendGoalWeight_, weight); }
void BipedIKLimb::setMaintainRotationWeight(float weight) { ik::assignWeight(maintainRotationWeight_, weight); }

void BipedIKLimb::setBendGoal(Transform* goal, float weight) {
  // The given weight is dropped here: a null goal with 0.8 ends at weight 0.
  if (!goal) {
    clearBendGoal();
    return;
  }
  bendGoal_ = goal;
  setBendGoalWeight(weight);
}

void BipedIKLimb::clearBendGoal() {
  bendGoal_ = nullptr;
  // The one-argument setBendGoal leaves the weight alone, so a leftover 0.7 would give the next
  // goal that pull at once.
  bendGoalWeight_ = 0.0f;
}

void BipedIKLimb::describe(RecordBuilder<BipedIKLimb>& r) {
  r.field("reach", &BipedIKLimb::reach_)
      .field("pull", &BipedIKLimb::pull_)
      .field("bendGoal", &BipedIKLimb::bendGoal_)
      .field("bendGoalWeight", &BipedIKLimb::bendGoalWeight_)
      .field("maintainRotationWeight", &BipedIKLimb::maintainRotationWeight_);
}

}  // namespace engine
