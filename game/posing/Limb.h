#pragma once
// The 17 bones of a biped ragdoll, numbered as BipedRagdollReferences orders
// them. `LeftLowerLef` is spelled as the content knows it.
namespace vandoly {

enum class Limb {
  Root = 0,
  Hips,
  Spine,
  Chest,
  Head,
  LeftUpperLeg,
  LeftLowerLef,
  LeftFoot,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightUpperArm,
  RightLowerArm,
  RightHand,
};

}  // namespace vandoly
