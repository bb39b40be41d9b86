/*
 * Runs a small state machine that moves the puppet's pin and muscle weights. setState applies the
 * limp weights at once on entering Unpinned, while onUpdate times the rest and then raises the
 * weights again frame by frame. No code here detects a knock: Unpinned is entered through
 * setState.
 */
#include "engine/puppet/PuppetBehaviour.h"

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/RagdollPuppet.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

const TypeRegistration<PuppetBehaviour, Behaviour> registration("PuppetBehaviour", &PuppetBehaviour::describe);

}  // namespace

void PuppetBehaviour::describe(TypeBuilder<PuppetBehaviour>& t) {
  t.field("puppet", &PuppetBehaviour::puppet)
      .property("state", &PuppetBehaviour::state, &PuppetBehaviour::setState)
      .field("unpinnedMuscleWeight", &PuppetBehaviour::unpinnedMuscleWeight)
      .field("restSpeed", &PuppetBehaviour::restSpeed)
      .field("restDuration", &PuppetBehaviour::restDuration)
      .field("getUpDuration", &PuppetBehaviour::getUpDuration)
      .field("canGetUp", &PuppetBehaviour::canGetUp)
      .operation("resurrect", &PuppetBehaviour::resurrect);
}

// Searches again on each call while the reference is empty, so a puppet created after start is
// still picked up.
RagdollPuppet* PuppetBehaviour::findPuppet() {
  if (!puppet) {
    SceneObject* parent = object().parent();
    puppet = parent ? parent->getComponentInChildren<RagdollPuppet>(true) : getComponentInChildren<RagdollPuppet>(true);
  }
  return puppet.get();
}

void PuppetBehaviour::onStart() { findPuppet(); }

// Re-entering the current state also restarts the rest timer. Puppet and GetUp leave the weights
// as they are; for GetUp, onUpdate raises them from there.
void PuppetBehaviour::setState(PuppetBehaviourState state) {
  state_ = state;
  restTime_ = 0.0f;
  if (state != PuppetBehaviourState::Unpinned) return;
  if (RagdollPuppet* p = findPuppet()) {
    p->setPinWeight(0.0f);
    p->setMuscleWeight(unpinnedMuscleWeight);
  }
}

// Gets up at once, without waiting for rest or consulting canGetUp.
void PuppetBehaviour::resurrect() {
  if (RagdollPuppet* p = findPuppet()) p->setState(PuppetState::Alive);
  setState(PuppetBehaviourState::GetUp);
}

// Needs a non-null puppet, which onUpdate has checked. Kinematic bodies and muscles without a body
// are ignored, so a puppet with no simulated bodies counts as resting.
bool PuppetBehaviour::ragdollResting() const {
  for (const PuppetMuscle& m : puppet->muscles())
    if (const Rigidbody* body = m.rigidbody(); body && !body->isKinematic() && math::magnitude(body->velocity()) > restSpeed)
      return false;
  return true;
}

void PuppetBehaviour::onUpdate() {
  RagdollPuppet* p = findPuppet();
  if (!p) return;
  const float dt = Time::deltaTime();
  switch (state_) {
    case PuppetBehaviourState::Puppet: break;
    case PuppetBehaviourState::Unpinned:
      // One moving frame resets the timer, so the rest must be unbroken.
      restTime_ = ragdollResting() ? restTime_ + dt : 0.0f;
      if (canGetUp && p->state() != PuppetState::Dead && restTime_ >= restDuration) setState(PuppetBehaviourState::GetUp);
      break;
    case PuppetBehaviourState::GetUp: {
      // The step is a share of the full 0..1 range, so a weight that starts higher arrives sooner.
      // With getUpDuration 2 and dt 0.02 the step is 0.01: the pin takes about 100 frames from 0,
      // the muscles about 70 from 0.3. A duration of zero or less finishes in one update and
      // avoids the division.
      const float step = getUpDuration > 0.0f ? dt / getUpDuration : 1.0f;
      p->setPinWeight(math::moveTowards(p->pinWeight(), 1.0f, step));
      p->setMuscleWeight(math::moveTowards(p->muscleWeight(), 1.0f, step));
      if (p->pinWeight() >= 1.0f && p->muscleWeight() >= 1.0f) setState(PuppetBehaviourState::Puppet);
      break;
    }
  }
}

}  // namespace engine
