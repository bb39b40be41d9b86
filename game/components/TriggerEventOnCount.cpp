/*
 * Counts calls and notifies its listeners when the count reaches a set number.
 */
#include "game/components/TriggerEventOnCount.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

void TriggerEventOnCount::increment() {
  // Equality, not at least: with count 3 the third call fires and the fourth does not.
  if (++currentCount == count) listeners.invoke();
}

namespace {
using R = TriggerEventOnCount;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventOnCount", [](auto& t) {
  t.field("count", &R::count)
      .field("currentCount", &R::currentCount)
      .field("listeners", &R::listeners)
      .operation("increment", &R::increment);
});
}  // namespace

}  // namespace vandoly
