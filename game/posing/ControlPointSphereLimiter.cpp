/*
 * Rescales the control point's distance from a centre while keeping its direction. The factor is
 * fixed in onCreate; each applyTransformation then writes the transformed point and, beyond the
 * boundary, the control point too.
 */
#include "game/posing/ControlPointSphereLimiter.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ControlPointSphereLimiter, ControlPointTransformation> registration(
    "ControlPointSphereLimiter", [](auto& t) {
      t.field("minRadius", &ControlPointSphereLimiter::minRadius)
          .field("limitedMaxRadius", &ControlPointSphereLimiter::limitedMaxRadius)
          .field("controlPointMaxRadius", &ControlPointSphereLimiter::controlPointMaxRadius)
          .field("controlPointMovementBoundaryRadius", &ControlPointSphereLimiter::controlPointMovementBoundaryRadius)
          .field("center", &ControlPointSphereLimiter::center);
    });

}  // namespace

void ControlPointSphereLimiter::onCreate() {
  ControlPointTransformation::onCreate();
  scale = compression(minRadius, limitedMaxRadius, controlPointMaxRadius);
}

void ControlPointSphereLimiter::applyTransformation() {
  engine::Transform* point = controlPoint();
  engine::Transform* transformed = transformedControlPoint.get();
  if (!point || !transformed) return;
  const engine::Vec3 c = center ? center->position() : engine::Vec3(0.0f);
  const engine::Vec3 v = point->position() - c;
  // Taken before any pull-back, which moves the point along this same line and so leaves the
  // direction valid.
  const engine::Vec3 direction = engine::math::normalized(v);
  float r = engine::math::magnitude(v);
  if (r > controlPointMaxRadius) {
    if (r > controlPointMovementBoundaryRadius) point->setPosition(c + direction * controlPointMovementBoundaryRadius);
    r = controlPointMaxRadius;
  }
  // With minRadius 1, controlPointMaxRadius 5 and scale 0.25, a distance of 3 becomes 1.5, and 9
  // is first cut to 5 and becomes 2. Inside minRadius the position is copied, so no direction is
  // needed at the centre.
  transformed->setPosition(r > minRadius ? c + direction * (minRadius + (r - minRadius) * scale) : point->position());
}

}  // namespace vandoly
