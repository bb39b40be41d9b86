/*
 * Stores a new height and sends the whole vector, shifted by an offset, to the listeners.
 */
#include "game/components/TriggerEventVector3.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

void TriggerEventVector3::setY(float y) {
  vector.y = y;
  // The sum is not stored, so offsets never pile up: y 2 with offset.y 1 sends 3 each time.
  listeners.invoke(vector + offset);
}

namespace {
using R = TriggerEventVector3;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventVector3", [](auto& t) {
  t.field("listeners", &R::listeners)
      .field("vector", &R::vector)
      .field("offset", &R::offset)
      .operation("setY", &R::setY);
});
}  // namespace

}  // namespace vandoly
