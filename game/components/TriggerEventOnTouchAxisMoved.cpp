/*
 * Reduces each two-dimensional finger move to one signed number along an axis and passes it on
 * scaled.
 */
#include "game/components/TriggerEventOnTouchAxisMoved.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/LevelTouchSource.h"

namespace vandoly {

void TriggerEventOnTouchAxisMoved::onStart() {
  source_ = levelTouchSource(transform());
  if (source_) source_->touchMovementListeners.add(this, &TriggerEventOnTouchAxisMoved::handleTouchMoved);
}

void TriggerEventOnTouchAxisMoved::onDeactivate() {
  if (source_) source_->touchMovementListeners.remove(this, &TriggerEventOnTouchAxisMoved::handleTouchMoved);
}

void TriggerEventOnTouchAxisMoved::handleTouchMoved(engine::Vec2 delta) {
  // This is a dot product and axisNormal is not normalised here, so its length scales the result
  // too. A move of (3, 4) on axis (0, 1) gives 4, sent as 2 with a scale of 0.5.
  const float along = delta.x * axisNormal.x + delta.y * axisNormal.y;
  // The test comes before scaling, so a negative scale does not change which moves count.
  if (requireAboveZero && along <= 0.0f) return;
  listeners.invoke(along * scale);
}

namespace {
using R = TriggerEventOnTouchAxisMoved;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventOnTouchAxisMoved", [](auto& t) {
  t.field("listeners", &R::listeners)
      .field("scale", &R::scale)
      .field("axisNormal", &R::axisNormal)
      .field("requireAboveZero", &R::requireAboveZero);
});
}  // namespace

}  // namespace vandoly
