/*
 * Splits the work between two callbacks: applyTransformation places the transformed point once,
 * and the physics step then moves it. The initialized flag ends the first job and permits the
 * second.
 */
#include "game/posing/ControlPointSmoothing.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<ControlPointSmoothing, ControlPointTransformation> registration(
    "ControlPointSmoothing", [](auto& t) { t.field("smoothing", &ControlPointSmoothing::smoothing); });

}  // namespace

void ControlPointSmoothing::applyTransformation() {
  // Later calls must not write the position, or the lag built up by the physics steps would
  // vanish.
  if (initialized) return;
  engine::Transform* point = controlPoint();
  engine::Transform* transformed = transformedControlPoint.get();
  if (!point || !transformed) return;
  transformed->setPosition(point->position());
  initialized = true;
}

void ControlPointSmoothing::onFixedUpdate() { closeGap(); }

void ControlPointSmoothing::closeGap() {
  engine::Transform* point = controlPoint();
  engine::Transform* transformed = transformedControlPoint.get();
  if (!initialized || !point || !transformed) return;
  const engine::Vec3 from = transformed->position();
  // With smoothing 0.1 a gap of 1 shrinks to 0.9, then 0.81; 0 freezes the point and 1 closes the
  // gap at once.
  transformed->setPosition(from + (point->position() - from) * engine::math::clamp01(smoothing));
}

}  // namespace vandoly
