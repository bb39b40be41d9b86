/*
 * Each physics step either copies the control point's position or falls back on the inherited
 * smoothing.
 */
#include "game/posing/ControlPointTaper.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ControlPointTaper, ControlPointSmoothing> registration(
    "ControlPointTaper", [](auto& t) { t.field("minRadius", &ControlPointTaper::minRadius); });

}  // namespace

void ControlPointTaper::onFixedUpdate() {
  engine::Transform* point = controlPoint();
  engine::Transform* transformed = transformedControlPoint.get();
  // With minRadius 1 and smoothing 0.1, a gap of 1.05 is smoothed to 0.945, and the next step
  // snaps.
  if (initialized && point && transformed &&
      engine::math::distance(point->position(), transformed->position()) < minRadius) {
    transformed->setPosition(point->position());
    return;
  }
  closeGap();
}

}  // namespace vandoly
