#pragma once
// Balance for a ragdoll puppet: knocked over, the puppet goes limp, lies
// until it comes to rest, then pins itself back to the animation.
//
//   puppet                 the puppet; none: the first RagdollPuppet below
//                          this behaviour's parent object, taken at start
//   unpinnedMuscleWeight   muscle weight while Unpinned, 0..1       default 0.3
//   restSpeed              m/s every body must stay under to count
//                          as resting                               default 0.2
//   restDuration           seconds at rest before getting up        default 1
//   getUpDuration          seconds the pin and muscle weights take
//                          to come back                             default 1
//   canGetUp               false: stay down once unpinned           default true
//
// States: Puppet 0 (balanced; weights untouched), Unpinned 1 (pin weight 0,
// muscle weight unpinnedMuscleWeight), GetUp 2 (pin and muscle weights move
// to 1 over getUpDuration, then Puppet). A Dead puppet never gets up.
// Works each frame while enabled; setState acts at once, enabled or not.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/puppet/PuppetTypes.h"

namespace engine {

class RagdollPuppet;

class PuppetBehaviour : public Behaviour {
 public:
  Ref<RagdollPuppet> puppet;
  float unpinnedMuscleWeight = 0.3f;
  float restSpeed = 0.2f;
  float restDuration = 1.0f;
  float getUpDuration = 1.0f;
  bool canGetUp = true;

  PuppetBehaviourState state() const { return state_; }
  void setState(PuppetBehaviourState state);
  // Alive again: the puppet's state becomes Alive and this behaviour gets up.
  void resurrect();
  // Seconds the ragdoll has been resting while Unpinned.
  float restTime() const { return restTime_; }

  void onStart() override;
  void onUpdate() override;

  static void describe(TypeBuilder<PuppetBehaviour>& t);

 private:
  RagdollPuppet* findPuppet();
  bool ragdollResting() const;

  PuppetBehaviourState state_ = PuppetBehaviourState::Puppet;
  float restTime_ = 0.0f;
};

}  // namespace engine
