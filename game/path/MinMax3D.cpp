/*
 * Grows a box around the points added; the inverted starting extremes let the first point set both
 * corners.
 */
#include "game/path/MinMax3D.h"

#include <glm/common.hpp>

namespace vandoly {

engine::Bounds MinMax3D::toBounds() const {
  if (Min.x > Max.x) return engine::Bounds();
  return engine::Bounds((Min + Max) * 0.5f, Max - Min);
}

void MinMax3D::AddValue(const engine::Vec3& v) {
  Min = glm::min(Min, v);
  Max = glm::max(Max, v);
}

}  // namespace vandoly
