/*
 * Switches the listed components off on activation and, if asked, on again on deactivation.
 */
#include "game/components/DisableComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"

namespace vandoly {

void DisableComponent::onActivate() {
  ComponentSwitching::setEnabled(component.get(), additionalComponents, false);
  // Must come last: it can bring on onDeactivate, whose switching on would otherwise be undone by
  // the switching off.
  if (disableThisWhenFinished) setEnabled(false);
}

void DisableComponent::onDeactivate() {
  // Earlier states are not remembered, so a component that was already off before activation ends
  // up on.
  if (reenableComponentsWhenDisabled) ComponentSwitching::setEnabled(component.get(), additionalComponents, true);
}

namespace {
using R = DisableComponent;
const engine::TypeRegistration<R, engine::Behaviour> registration("DisableComponent", [](auto& t) {
  t.field("component", &R::component)
      .field("additionalComponents", &R::additionalComponents)
      .field("reenableComponentsWhenDisabled", &R::reenableComponentsWhenDisabled)
      .field("disableThisWhenFinished", &R::disableThisWhenFinished);
});
}  // namespace

}  // namespace vandoly
