/*
 * Calls a listener list on activation or on request, and can then disable itself.
 */
#include "game/components/TriggerEvent.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

void TriggerEvent::onActivate() {
  listener.invoke();
  // Comes after the listeners have run, and switches off this component, not its object.
  if (disableThisRightAway) setEnabled(false);
}

namespace {
using R = TriggerEvent;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEvent", [](auto& t) {
  t.field("listener", &R::listener)
      .field("disableThisRightAway", &R::disableThisRightAway)
      .operation("triggerEvent", &R::triggerEvent);
});
}  // namespace

}  // namespace vandoly
