#pragma once
// Running per-axis minimum and maximum of the points added.
#include <limits>

#include "engine/math/Bounds.h"
#include "engine/math/Types.h"

namespace vandoly {

struct MinMax3D {
  engine::Vec3 Min{std::numeric_limits<float>::max()};
  engine::Vec3 Max{std::numeric_limits<float>::lowest()};

  void AddValue(const engine::Vec3& v);
  // The box from Min to Max; the point at the origin when nothing was added.
  engine::Bounds toBounds() const;
};

}  // namespace vandoly
