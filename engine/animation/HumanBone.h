/*
 * Gives each humanoid bone an enumerator and pairs it with the text name used for it as a field
 * value in content. The enumerators, the count derived from them and the name table have to be
 * changed together.
 */
#pragma once
// The bones of a humanoid skeleton that a bone map (HumanoidAvatar.h) can
// name. The IK solver and the ragdoll puppet build their references from
// these through Animator::getBoneTransform.
#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace engine {

enum class HumanBone {
  Hips,
  Spine,
  Chest,
  UpperChest,
  Neck,
  Head,
  Jaw,
  LeftEye,
  RightEye,
  LeftShoulder,
  LeftUpperArm,
  LeftLowerArm,
  LeftHand,
  RightShoulder,
  RightUpperArm,
  RightLowerArm,
  RightHand,
  LeftUpperLeg,
  LeftLowerLeg,
  LeftFoot,
  LeftToes,
  RightUpperLeg,
  RightLowerLeg,
  RightFoot,
  RightToes,
  // Must stay last, with no explicit values before it: numbering starts at 0 with Hips, so
  // RightToes is 24 and Count comes out as 25. It is a size, not a bone, and has no row in the
  // name table.
  Count
};

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::Count);

template <>
struct EnumNames<HumanBone> {
  // The fixed size catches only one kind of slip. A surplus row fails to compile, but a missing
  // one leaves a final entry with a null name and the value 0, which is Hips.
  static constexpr std::array<std::pair<const char*, HumanBone>, kHumanBoneCount> names{{
      {"Hips", HumanBone::Hips},
      {"Spine", HumanBone::Spine},
      {"Chest", HumanBone::Chest},
      {"UpperChest", HumanBone::UpperChest},
      {"Neck", HumanBone::Neck},
      {"Head", HumanBone::Head},
      {"Jaw", HumanBone::Jaw},
      {"LeftEye", HumanBone::LeftEye},
      {"RightEye", HumanBone::RightEye},
      {"LeftShoulder", HumanBone::LeftShoulder},
      {"LeftUpperArm", HumanBone::LeftUpperArm},
      {"LeftLowerArm", HumanBone::LeftLowerArm},
      {"LeftHand", HumanBone::LeftHand},
      {"RightShoulder", HumanBone::RightShoulder},
      {"RightUpperArm", HumanBone::RightUpperArm},
      {"RightLowerArm", HumanBone::RightLowerArm},
      {"RightHand", HumanBone::RightHand},
      {"LeftUpperLeg", HumanBone::LeftUpperLeg},
      {"LeftLowerLeg", HumanBone::LeftLowerLeg},
      {"LeftFoot", HumanBone::LeftFoot},
      {"LeftToes", HumanBone::LeftToes},
      {"RightUpperLeg", HumanBone::RightUpperLeg},
      {"RightLowerLeg", HumanBone::RightLowerLeg},
      {"RightFoot", HumanBone::RightFoot},
      {"RightToes", HumanBone::RightToes},
  }};
};

}  // namespace engine
