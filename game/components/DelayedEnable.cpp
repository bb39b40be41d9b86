#include "game/components/DelayedEnable.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"

namespace vandoly {

engine::Routine DelayedEnable::run() {
  co_await engine::waitSeconds(delay);
  ComponentSwitching::setEnabled(component.get(), additionalComponents, true);
  if (disableThisWhenFinished) setEnabled(false);
}

namespace {
using R = DelayedEnable;
const engine::TypeRegistration<R, engine::Behaviour> registration("DelayedEnable", [](auto& t) {
  t.field("delay", &R::delay)
      .field("component", &R::component)
      .field("additionalComponents", &R::additionalComponents)
      .field("disableThisWhenFinished", &R::disableThisWhenFinished);
});
}  // namespace

}  // namespace vandoly
