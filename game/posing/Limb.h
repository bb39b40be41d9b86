#pragma once
// The ragdoll limbs by which the posing code addresses a puppet. Their
// numbers are stored by content and used in tables: never reorder them.
#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace vandoly {

enum class Limb {
  Root = 0,
  Hips = 1,
  Spine = 2,
  Chest = 3,
  Head = 4,
  LeftUpperLeg = 5,
  LeftLowerLef = 6,  // the left lower leg; content knows it by this name
  LeftFoot = 7,
  RightUpperLeg = 8,
  RightLowerLeg = 9,
  RightFoot = 10,
  LeftUpperArm = 11,
  LeftLowerArm = 12,
  LeftHand = 13,
  RightUpperArm = 14,
  RightLowerArm = 15,
  RightHand = 16,
};
inline constexpr int kLimbCount = 17;

}  // namespace vandoly

namespace engine {

template <>
struct EnumNames<vandoly::Limb> {
  using L = vandoly::Limb;
  static constexpr std::array<std::pair<const char*, L>, vandoly::kLimbCount> names{{
      {"Root", L::Root},
      {"Hips", L::Hips},
      {"Spine", L::Spine},
      {"Chest", L::Chest},
      {"Head", L::Head},
      {"LeftUpperLeg", L::LeftUpperLeg},
      {"LeftLowerLef", L::LeftLowerLef},
      {"LeftFoot", L::LeftFoot},
      {"RightUpperLeg", L::RightUpperLeg},
      {"RightLowerLeg", L::RightLowerLeg},
      {"RightFoot", L::RightFoot},
      {"LeftUpperArm", L::LeftUpperArm},
      {"LeftLowerArm", L::LeftLowerArm},
      {"LeftHand", L::LeftHand},
      {"RightUpperArm", L::RightUpperArm},
      {"RightLowerArm", L::RightLowerArm},
      {"RightHand", L::RightHand},
  }};
};

}  // namespace engine
