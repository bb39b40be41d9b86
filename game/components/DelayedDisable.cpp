#include "game/components/DelayedDisable.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"

namespace vandoly {

engine::Routine DelayedDisable::run() {
  co_await engine::waitSeconds(delay);
  ComponentSwitching::setEnabled(component.get(), additionalComponents, false);
  if (disableThisWhenFinished) setEnabled(false);
}

namespace {
using R = DelayedDisable;
const engine::TypeRegistration<R, engine::Behaviour> registration("DelayedDisable", [](auto& t) {
  t.field("delay", &R::delay)
      .field("component", &R::component)
      .field("additionalComponents", &R::additionalComponents)
      .field("disableThisWhenFinished", &R::disableThisWhenFinished);
});
}  // namespace

}  // namespace vandoly
