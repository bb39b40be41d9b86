#pragma once
// Three per-axis flags.
#include "engine/core/FieldCodec.h"
#include "engine/math/Types.h"

namespace vandoly {

struct FlagsVector3 {
  bool x = false;
  bool y = false;
  bool z = false;

  engine::Vec3 toVector() const { return {x ? 1.0f : 0.0f, y ? 1.0f : 0.0f, z ? 1.0f : 0.0f}; }
  // Keeps each component whose flag is set, zeroes the others (even an
  // infinite or NaN one, which a product with 0 would not).
  engine::Vec3 strip(const engine::Vec3& v) const { return {x ? v.x : 0.0f, y ? v.y : 0.0f, z ? v.z : 0.0f}; }
  bool isAnyIgnored() const { return x || y || z; }

  static void describe(engine::RecordBuilder<FlagsVector3>& r) {
    r.field("x", &FlagsVector3::x).field("y", &FlagsVector3::y).field("z", &FlagsVector3::z);
  }
};

}  // namespace vandoly
