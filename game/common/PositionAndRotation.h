#pragma once
// A position with a rotation; equal when both match by the approximate vector
// and rotation equality.
#include <functional>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace vandoly {

struct PositionAndRotation {
  engine::Vec3 Position{0.0f};
  engine::Quat Rotation = engine::identityRotation();

  PositionAndRotation() = default;
  PositionAndRotation(const engine::Vec3& position, const engine::Quat& rotation)
      : Position(position), Rotation(rotation) {}

  bool Equals(const PositionAndRotation& other) const {
    return engine::math::approximatelyEqual(Position, other.Position) &&
           engine::math::approximatelyEqual(Rotation, other.Rotation);
  }
  bool operator==(const PositionAndRotation& other) const { return Equals(other); }
};

}  // namespace vandoly
