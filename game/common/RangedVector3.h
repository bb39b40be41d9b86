#pragma once
// Three per-axis float ranges; each operation applies the RangedFloat rule of
// the same name per component.
#include "engine/math/Types.h"
#include "game/common/RangedFloat.h"

namespace vandoly {

struct RangedVector3 {
  RangedFloat x;
  RangedFloat y;
  RangedFloat z;

  engine::Vec3 RandomValue() const;
  bool IsInRange(const engine::Vec3& v) const { return x.IsInRange(v.x) && y.IsInRange(v.y) && z.IsInRange(v.z); }
  engine::Vec3 getValue(float ratio) const { return {x.getValue(ratio), y.getValue(ratio), z.getValue(ratio)}; }
  engine::Vec3 getCenteredValue(float ratio) const {
    return {x.getCenteredValue(ratio), y.getCenteredValue(ratio), z.getCenteredValue(ratio)};
  }

  static void describe(engine::RecordBuilder<RangedVector3>& r) {
    r.field("x", &RangedVector3::x).field("y", &RangedVector3::y).field("z", &RangedVector3::z);
  }
};

}  // namespace vandoly
