/*
 * Tests the condition once per activation and enables the list if it holds; later changes go
 * unnoticed until the next activation.
 */
#include "game/components/EnableIfAnotherEnabled.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"

namespace vandoly {

void EnableIfAnotherEnabled::onActivate() {
  // An empty conditionComponent counts as not live, so nothing is enabled.
  const bool conditionLive = conditionComponent && conditionComponent->isActiveAndEnabled();
  if (conditionLive) ComponentSwitching::setEnabled(nullptr, componentsToEnable, true);
}

namespace {
using R = EnableIfAnotherEnabled;
const engine::TypeRegistration<R, engine::Behaviour> registration("EnableIfAnotherEnabled", [](auto& t) {
  t.field("componentsToEnable", &R::componentsToEnable).field("conditionComponent", &R::conditionComponent);
});
}  // namespace

}  // namespace vandoly
