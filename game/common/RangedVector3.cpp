#include "game/common/RangedVector3.h"

namespace vandoly {

engine::Vec3 RangedVector3::RandomValue() const {
  // One statement per draw keeps the draw order fixed.
  float rx = x.RandomValue();
  float ry = y.RandomValue();
  float rz = z.RandomValue();
  return {rx, ry, rz};
}

}  // namespace vandoly
