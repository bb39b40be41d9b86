#pragma once
// The small value types shared by the path library and its users.
#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace vandoly {

// The space a path lives in. Flat spaces keep one coordinate at 0.
enum class PathSpace { xyz = 0, xy = 1, xz = 2 };

// How a path keeps the two controls around an anchor when one of them moves.
enum class ControlMode { Aligned = 0, Mirrored = 1, Free = 2, Automatic = 3 };

// What a query by time or distance does with a time outside 0..1.
enum class EndOfPathInstruction { Loop = 0, Reverse = 1, Stop = 2 };

}  // namespace vandoly

template <>
struct engine::EnumNames<vandoly::PathSpace> {
  static constexpr std::array<std::pair<const char*, vandoly::PathSpace>, 3> names{{
      {"xyz", vandoly::PathSpace::xyz},
      {"xy", vandoly::PathSpace::xy},
      {"xz", vandoly::PathSpace::xz},
  }};
};

template <>
struct engine::EnumNames<vandoly::ControlMode> {
  static constexpr std::array<std::pair<const char*, vandoly::ControlMode>, 4> names{{
      {"Aligned", vandoly::ControlMode::Aligned},
      {"Mirrored", vandoly::ControlMode::Mirrored},
      {"Free", vandoly::ControlMode::Free},
      {"Automatic", vandoly::ControlMode::Automatic},
  }};
};

template <>
struct engine::EnumNames<vandoly::EndOfPathInstruction> {
  static constexpr std::array<std::pair<const char*, vandoly::EndOfPathInstruction>, 3> names{{
      {"Loop", vandoly::EndOfPathInstruction::Loop},
      {"Reverse", vandoly::EndOfPathInstruction::Reverse},
      {"Stop", vandoly::EndOfPathInstruction::Stop},
  }};
};
