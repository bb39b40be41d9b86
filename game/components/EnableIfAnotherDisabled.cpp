/*
 * Tests the condition once per activation and enables the list if it fails; later changes of the
 * condition go unnoticed until the next activation.
 */
#include "game/components/EnableIfAnotherDisabled.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"

namespace vandoly {

void EnableIfAnotherDisabled::onActivate() {
  // An empty conditionComponent counts as not live, so the list is enabled.
  const bool conditionLive = conditionComponent && conditionComponent->isActiveAndEnabled();
  if (!conditionLive) ComponentSwitching::setEnabled(nullptr, componentsToEnable, true);
}

namespace {
using R = EnableIfAnotherDisabled;
const engine::TypeRegistration<R, engine::Behaviour> registration("EnableIfAnotherDisabled", [](auto& t) {
  t.field("componentsToEnable", &R::componentsToEnable).field("conditionComponent", &R::conditionComponent);
});
}  // namespace

}  // namespace vandoly
