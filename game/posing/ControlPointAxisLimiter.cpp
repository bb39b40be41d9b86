/*
 * Remaps one coordinate of the control point and copies the other two unchanged to the transformed
 * point. The scale is worked out once in onCreate and reused by each applyTransformation, so later
 * changes to the distances do not alter it.
 */
#include "game/posing/ControlPointAxisLimiter.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ControlPointAxisLimiter, ControlPointTransformation> registration(
    "ControlPointAxisLimiter", [](auto& t) {
      t.field("axis", &ControlPointAxisLimiter::axis)
          .field("minDistance", &ControlPointAxisLimiter::minDistance)
          .field("limitedMaxDistance", &ControlPointAxisLimiter::limitedMaxDistance)
          .field("controlPointMaxDistance", &ControlPointAxisLimiter::controlPointMaxDistance)
          .field("controlPointMovementBoundaryDistance", &ControlPointAxisLimiter::controlPointMovementBoundaryDistance)
          .field("origin", &ControlPointAxisLimiter::origin);
    });

}  // namespace

void ControlPointAxisLimiter::onCreate() {
  ControlPointTransformation::onCreate();
  scale = compression(minDistance, limitedMaxDistance, controlPointMaxDistance);
}

float ControlPointAxisLimiter::getValue(engine::Vec3 p) const {
  switch (axis) {
    case engine::Axis::X: return p.x;
    case engine::Axis::Y: return p.y;
    case engine::Axis::Z: return p.z;
  }
  // Reached only when axis holds none of the three values; setValue then returns the point
  // unchanged.
  return 0.0f;
}

engine::Vec3 ControlPointAxisLimiter::setValue(engine::Vec3 p, float value) const {
  switch (axis) {
    case engine::Axis::X: p.x = value; break;
    case engine::Axis::Y: p.y = value; break;
    case engine::Axis::Z: p.z = value; break;
  }
  return p;
}

void ControlPointAxisLimiter::applyTransformation() {
  engine::Transform* point = controlPoint();
  engine::Transform* transformed = transformedControlPoint.get();
  if (!point || !transformed) return;
  const float o = origin ? getValue(origin->position()) : 0.0f;
  const float a = getValue(point->position()) - o;
  float m = std::abs(a);
  // The boundary is tested only past controlPointMaxDistance. The clamp on m holds the transformed
  // point at its limit even where the control point is not pulled back.
  if (m > controlPointMaxDistance) {
    const float boundary = controlPointMovementBoundaryDistance;
    if (a > boundary) point->setPosition(setValue(point->position(), o + boundary));
    else if (a < -boundary) point->setPosition(setValue(point->position(), o - boundary));
    m = controlPointMaxDistance;
  }
  engine::Vec3 p = point->position();
  // The sign restores the side of the origin that abs removed. With minDistance 1 and scale 0.25,
  // a = -3 gives 1 + 2 * 0.25 = 1.5, placed at o - 1.5.
  if (m > minDistance) p = setValue(p, o + engine::math::sign(a) * (minDistance + (m - minDistance) * scale));
  transformed->setPosition(p);
}

}  // namespace vandoly
