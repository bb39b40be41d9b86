#pragma once
// The ragdoll puppet: a ragdoll of jointed rigid bodies (its muscles) that
// follows a character's animated bones and, as weighted, shows its physics on
// them. Usually on an object beside the animated character (both under one
// parent), with the ragdoll's bodies below it; BipedRagdollBuilder.h makes one.
//
// Settings (fields; weights clamped to 0..1, non-finite values refused):
//   mode            Active 0 | Kinematic 1 | Disabled 2              default Active
//   state           Alive 0 | Dead 1 | Frozen 2                      default Alive
//   mappingWeight   1: the bones show the ragdoll; 0: the animation  default 1
//   pinWeight       1: the bodies are held on the animation; 0: limp default 1
//   muscleWeight    scales every muscle's strength                   default 1
//   muscleSpring    drive stiffness at full strength, as an angular
//                   acceleration per radian (1/s², >= 0), so light and heavy
//                   bodies answer alike                             default 100
//   muscleDamper    drive damping, 1/s (>= 0)                        default 10
//   pinStrength     share of the distance to the animated pose a body at
//                   pin weight 1 closes each fixed step, 0..1        default 1
//   deadMuscleWeight  muscle strength left while Dead, 0..1          default 0.01
//   muscles         in order, root first (PuppetMuscle.h)
//   targetRoot      the animated character's root transform
//   targetAnimator  the animator posing the target bones
//   initializationConfig  called once at start (PuppetInitializer.h)
// Every weight of a muscle is the puppet's times the muscle's own; all of them
// are plain accessors, so tweens can drive them with the puppet as target.
//
// The frame:
//   fixed steps     Active: each body is pulled toward its bone's animated
//                   pose by pinWeight and its joint drive turns it toward the
//                   bone's pose relative to the parent bone by the muscle
//                   strength; Kinematic: the bodies travel onto the bones;
//                   Disabled: they are put there and their colliders are off.
//   Puppet phase    (after animation and IK) the bones' animated poses are
//                   read for the next steps, then, Active or Frozen, each bone
//                   turns toward its body by the mapping weight (root muscles
//                   move too). Kinematic and Disabled leave the animation.
//   Dead            no pinning, muscles at deadMuscleWeight: the body drops.
//   Frozen          the bodies are held where they are.
//
// Bad input: a muscle without a target bone, joint or body switches the puppet
// off with one logged error naming it.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/AnimatedPose.h"
#include "engine/puppet/PuppetMuscle.h"
#include "engine/puppet/PuppetTypes.h"

namespace engine {

class Animator;
class Collider;
class PuppetInitializer;

class RagdollPuppet : public Behaviour {
 public:
  float muscleDamper = 10.0f;
  float pinStrength = 1.0f;
  float deadMuscleWeight = 0.01f;
  Ref<Transform> targetRoot;
  Ref<Animator> targetAnimator;
  Ref<PuppetInitializer> initializationConfig;

  PuppetMode mode() const { return mode_; }
  void setMode(PuppetMode mode);
  PuppetState state() const { return state_; }
  void setState(PuppetState state);

  float mappingWeight() const { return mappingWeight_; }
  void setMappingWeight(float weight);
  float pinWeight() const { return pinWeight_; }
  void setPinWeight(float weight);
  float muscleWeight() const { return muscleWeight_; }
  void setMuscleWeight(float weight);
  float muscleSpring() const { return muscleSpring_; }
  void setMuscleSpring(float spring);

  // The muscles in order. Changing the list after the puppet has started
  // takes effect at the next restart (deactivate and activate it).
  std::vector<PuppetMuscle>& muscles() { return muscles_; }
  const std::vector<PuppetMuscle>& muscles() const { return muscles_; }
  void setMuscles(const std::vector<PuppetMuscle>& muscles) { muscles_ = muscles; }
  // The muscle whose body this is, or null.
  PuppetMuscle* findMuscle(const Rigidbody& body);
  // The root muscle's body object (it falls with the ragdoll); null without
  // muscles.
  Transform* ragdollRoot() const;

  // Set up and running (false before the start and after a bad muscle).
  bool isInitialized() const { return initialized_; }

  // The frame's parts, called by the puppet system.
  void handBackBones();
  void readTargetsAndMap();

  void onStart() override;
  void onFixedUpdate() override;
  void onActivate() override;
  void onDeactivate() override;

  static void describe(TypeBuilder<RagdollPuppet>& t);

 private:
  bool initialize();
  std::string problem() const;
  void measureRestPose();
  void applyBodyModes();
  void readTargets();
  void map();
  void pin(PuppetMuscle& m, Rigidbody& body, float weight) const;
  void drive(PuppetMuscle& m) const;
  void follow(PuppetMuscle& m, Rigidbody& body, bool teleport) const;
  Vec3 bodyTargetPosition(const PuppetMuscle& m) const;
  Quat bodyTargetRotation(const PuppetMuscle& m) const;

  PuppetMode mode_ = PuppetMode::Active;
  PuppetState state_ = PuppetState::Alive;
  float mappingWeight_ = 1.0f;
  float pinWeight_ = 1.0f;
  float muscleWeight_ = 1.0f;
  float muscleSpring_ = 100.0f;
  std::vector<PuppetMuscle> muscles_;

  bool initialized_ = false;
  bool reported_ = false;
  AnimatedPose pose_;
  std::vector<size_t> mappingOrder_;  // muscles by target depth, parents first
  std::vector<std::vector<Ref<Collider>>> colliders_;
  bool collidersOff_ = false;
};

}  // namespace engine
