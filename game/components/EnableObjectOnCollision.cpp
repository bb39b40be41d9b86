/*
 * Sets up a one-shot collision trigger on its own object and activates the listed objects when it
 * fires.
 */
#include "game/components/EnableObjectOnCollision.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"
#include "game/components/TriggerEventOnCollision.h"

namespace vandoly {

void EnableObjectOnCollision::onStart() {
  auto* trigger = object().addComponent<TriggerEventOnCollision>();
  trigger->fireOnlyOnce = true;
  trigger->optionalTargetParent = optionalTargetParent;
  // The callback reads toEnable through `this` when the trigger fires, so later changes to the
  // list count, while optionalTargetParent is handed over once, above.
  trigger->listenres.add(this, [this] { ComponentSwitching::setActive(nullptr, toEnable, true); });
}

namespace {
using R = EnableObjectOnCollision;
const engine::TypeRegistration<R, engine::Behaviour> registration("EnableObjectOnCollision", [](auto& t) {
  t.field("toEnable", &R::toEnable).field("optionalTargetParent", &R::optionalTargetParent);
});
}  // namespace

}  // namespace vandoly
