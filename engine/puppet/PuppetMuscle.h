#pragma once
// One muscle of a ragdoll puppet: a body of the ragdoll (the object of
// `joint`, with its Rigidbody and colliders) tied to an animated bone
// (`target`). The joint connects the body to its parent muscle's body (none:
// the root muscle, free in the world); its angular drives are the muscle.
//
//   target         the animated bone this body follows and, when mapped, moves
//   joint          the ConfigurableJoint on the body's object
//   group          what the muscle is part of                      default Hips
//   mappingWeight  0..1: how much this bone shows the body           default 1
//   pinWeight      0..1: how hard the body is pulled onto the bone   default 1
//   muscleWeight   0..1: the strength of this muscle's drive         default 1
// Each weight multiplies the puppet's own. Setters clamp to 0..1 and refuse
// non-finite values.
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/puppet/PuppetTypes.h"

namespace engine {

class Rigidbody;

class PuppetMuscle {
 public:
  Ref<Transform> target;
  Ref<ConfigurableJoint> joint;
  MuscleGroup group = MuscleGroup::Hips;

  float mappingWeight() const { return mappingWeight_; }
  void setMappingWeight(float weight);
  float pinWeight() const { return pinWeight_; }
  void setPinWeight(float weight);
  float muscleWeight() const { return muscleWeight_; }
  void setMuscleWeight(float weight);

  // The body and its object; null without a joint.
  Rigidbody* rigidbody() const;
  Transform* jointTransform() const;
  // The muscle whose body this one's joint connects to; -1 for a root muscle
  // (valid once the puppet has initialised).
  int parentIndex() const { return parent_; }

  static void describe(RecordBuilder<PuppetMuscle>& r);

 private:
  friend class RagdollPuppet;

  float mappingWeight_ = 1.0f;
  float pinWeight_ = 1.0f;
  float muscleWeight_ = 1.0f;

  // Fixed at initialisation: the bone's pose in the body's space, the poses
  // the joint measures its drive from, and the joint frame.
  int parent_ = -1;
  Vec3 boneOffsetPosition_{0.0f};
  Quat boneOffsetRotation_ = identityRotation();
  Quat restBoneRelative_ = identityRotation();
  Quat jointFrame_ = identityRotation();
  // Squared distance from the joint to the body's middle (at least 0.1 m):
  // with the mass, the body's inertia about its joint, which scales the drive.
  float leverSquared_ = 0.01f;
  // The animated bone's world pose, read after the animation and IK of each
  // frame; the next fixed steps pin and drive toward it.
  Vec3 targetPosition_{0.0f};
  Quat targetRotation_ = identityRotation();
};

}  // namespace engine
