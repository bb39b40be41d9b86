#pragma once
// A direction of movement on the screen, as hints and arrows name it.
#include <array>

#include "engine/core/FieldCodec.h"
#include "engine/math/Types.h"

namespace engine {

enum class MovementDirection { Left, Right, Up, Down };

template <>
struct EnumNames<MovementDirection> {
  static constexpr std::array<std::pair<const char*, MovementDirection>, 4> names{{{"Left", MovementDirection::Left},
                                                                                   {"Right", MovementDirection::Right},
                                                                                   {"Up", MovementDirection::Up},
                                                                                   {"Down", MovementDirection::Down}}};
};

// The unit screen vector of a direction (y up).
inline Vec2 directionVector(MovementDirection d) {
  switch (d) {
    case MovementDirection::Left:
      return {-1.0f, 0.0f};
    case MovementDirection::Right:
      return {1.0f, 0.0f};
    case MovementDirection::Up:
      return {0.0f, 1.0f};
    case MovementDirection::Down:
      return {0.0f, -1.0f};
  }
  return {0.0f, 0.0f};
}

}  // namespace engine
