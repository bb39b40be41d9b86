/*
 * Waits in a routine, then switches the components in the direction the derived type chose, and
 * registers the shared settings.
 */
#include "game/components/DelayedComponentSwitch.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"

namespace vandoly {

engine::Routine DelayedComponentSwitch::run() {
  // The delay is read as the wait begins but the components after it, so changes to them during
  // the wait count.
  co_await engine::waitSeconds(delay);
  ComponentSwitching::setEnabled(component.get(), additionalComponents, switchOn_);
  if (disableThisWhenFinished) setEnabled(false);
}

namespace {
using R = DelayedComponentSwitch;
const engine::TypeRegistration<R, engine::Behaviour> registration("DelayedComponentSwitch", [](auto& t) {
  t.field("delay", &R::delay)
      .field("component", &R::component)
      .field("additionalComponents", &R::additionalComponents)
      .field("disableThisWhenFinished", &R::disableThisWhenFinished);
});
}  // namespace

}  // namespace vandoly
