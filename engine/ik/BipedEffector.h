#pragma once
// The identifiers of the full-body biped solver. Their numbers are stored by
// content and used as list indexes everywhere: never reorder them.
#include <array>
#include <optional>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace engine {

// The nine effectors. Body stands for the whole character (its bone is the
// rig's root); shoulders and thighs pull the roots of the limbs; hands and
// feet are the ends of the limbs.
enum class BipedEffector {
  Body = 0,
  LeftShoulder = 1,
  RightShoulder = 2,
  LeftThigh = 3,
  RightThigh = 4,
  LeftHand = 5,
  RightHand = 6,
  LeftFoot = 7,
  RightFoot = 8,
};
inline constexpr int kBipedEffectorCount = 9;

// The four limbs, each a two-bone chain (upper arm, forearm, hand; thigh,
// calf, foot).
enum class BipedLimbChain {
  LeftArm = 0,
  RightArm = 1,
  LeftLeg = 2,
  RightLeg = 3,
};
inline constexpr int kBipedLimbCount = 4;

// The limb an effector belongs to: shoulders and hands to the arms, thighs
// and feet to the legs. Body (and any value outside 0..8) has none.
std::optional<BipedLimbChain> limbOfEffector(BipedEffector effector);

template <>
struct EnumNames<BipedEffector> {
  static constexpr std::array<std::pair<const char*, BipedEffector>, 9> names{{
      {"Body", BipedEffector::Body},
      {"LeftShoulder", BipedEffector::LeftShoulder},
      {"RightShoulder", BipedEffector::RightShoulder},
      {"LeftThigh", BipedEffector::LeftThigh},
      {"RightThigh", BipedEffector::RightThigh},
      {"LeftHand", BipedEffector::LeftHand},
      {"RightHand", BipedEffector::RightHand},
      {"LeftFoot", BipedEffector::LeftFoot},
      {"RightFoot", BipedEffector::RightFoot},
  }};
};

template <>
struct EnumNames<BipedLimbChain> {
  static constexpr std::array<std::pair<const char*, BipedLimbChain>, 4> names{{
      {"LeftArm", BipedLimbChain::LeftArm},
      {"RightArm", BipedLimbChain::RightArm},
      {"LeftLeg", BipedLimbChain::LeftLeg},
      {"RightLeg", BipedLimbChain::RightLeg},
  }};
};

}  // namespace engine
