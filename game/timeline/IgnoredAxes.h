#pragma once
// The distance measures of the target-reaching providers leave out the axes
// a level marks as ignored.
#include "engine/math/Types.h"

namespace vandoly {

struct IgnoredAxes {
  bool x = false;
  bool y = false;
  bool z = false;

  // `v` with the ignored components zeroed.
  engine::Vec3 masked(engine::Vec3 v) const {
    if (x) v.x = 0.0f;
    if (y) v.y = 0.0f;
    if (z) v.z = 0.0f;
    return v;
  }
  // `target` with each ignored component taken from `moved`.
  engine::Vec3 blended(engine::Vec3 target, const engine::Vec3& moved) const {
    if (x) target.x = moved.x;
    if (y) target.y = moved.y;
    if (z) target.z = moved.z;
    return target;
  }
};

}  // namespace vandoly
