#pragma once
// One effector of the biped solver: a target the solver pulls the effector's
// bone toward. Reach it through `BipedIK::effector(type)`.
//
//   position        world target, units               default (0, 0, 0)
//   rotation        world target rotation              default identity
//   positionWeight  0..1: 0 leaves the bone to the animation, 1 puts it on the
//                   target (as far as the limb reaches)  default 0
//   rotationWeight  0..1: the same for the rotation (Body, hands and feet)
//                   default 0
//   target          a transform to follow: while set, position and rotation
//                   are copied from it before every solve; none releases it
//   dragChildNodes  Body only: on, the whole upper body moves with the pelvis;
//                   off, the spine bends the shoulders back over their old
//                   place as far as it reaches
//                   default on
//
// Weights are clamped to 0..1. Non-finite positions, rotations and weights are
// refused (the old value stays), so they never reach the bones.
#include "engine/core/FieldCodec.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedEffector.h"

namespace engine {

class BipedIKEffector {
 public:
  BipedEffector type() const { return type_; }

  const Vec3& position() const { return position_; }
  void setPosition(const Vec3& position);
  const Quat& rotation() const { return rotation_; }
  void setRotation(const Quat& rotation);
  float positionWeight() const { return positionWeight_; }
  void setPositionWeight(float weight);
  float rotationWeight() const { return rotationWeight_; }
  void setRotationWeight(float weight);

  // The bone this effector pulls: Body the rig's root, shoulders the upper
  // arms, thighs the thighs, hands and feet themselves. Null until the solver
  // has a usable rig.
  Transform* bone() const { return bone_.get(); }

  // The targets become the bone's current world pose and the weights are set:
  // the solver then holds the bone where it stands now.
  void pinToBone(float positionWeight, float rotationWeight);

  Transform* target() const { return target_.get(); }
  void setTarget(Transform* target) { target_ = target; }

  bool dragChildNodes() const { return dragChildNodes_; }
  void setDragChildNodes(bool on) { dragChildNodes_ = on; }

  static void describe(RecordBuilder<BipedIKEffector>& r);

 private:
  friend class BipedIK;
  friend class BipedIKSolver;

  // Copies the followed transform's pose into the targets.
  void follow();

  BipedEffector type_ = BipedEffector::Body;
  Vec3 position_{0.0f};
  Quat rotation_ = identityRotation();
  float positionWeight_ = 0.0f;
  float rotationWeight_ = 0.0f;
  Ref<Transform> target_;
  bool dragChildNodes_ = true;
  Ref<Transform> bone_;
};

}  // namespace engine
