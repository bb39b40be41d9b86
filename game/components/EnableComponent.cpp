/*
 * Passes the single component and the list to ComponentSwitching in one call, and registers both
 * fields. The operation calls enableComponent directly, so it bypasses any override of
 * handleActivation.
 */
#include "game/components/EnableComponent.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"

namespace vandoly {

void EnableComponent::enableComponent() { ComponentSwitching::setEnabled(component.get(), additionalComponents, true); }

namespace {
using R = EnableComponent;
const engine::TypeRegistration<R, engine::Behaviour> registration("EnableComponent", [](auto& t) {
  t.field("component", &R::component)
      .field("additionalComponents", &R::additionalComponents)
      .operation("enableComponent", &R::enableComponent);
});
}  // namespace

}  // namespace vandoly
