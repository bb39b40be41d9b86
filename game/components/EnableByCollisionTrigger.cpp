/*
 * Enables one component from a trigger contact and registers the type; it never switches the
 * component off again.
 */
#include "game/components/EnableByCollisionTrigger.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/common/TransformExtensions.h"

namespace vandoly {

void EnableByCollisionTrigger::onTriggerEnter(engine::Collider& other) {
  // An empty requireParent lets any collider pass. The final true makes requireParent itself
  // count, not just what lies below it.
  if (requireParent && !TransformExtensions::isParent(other.transform(), *requireParent, true)) return;
  if (component) component->setEnabled(true);
}

namespace {
using R = EnableByCollisionTrigger;
const engine::TypeRegistration<R, engine::Behaviour> registration("EnableByCollisionTrigger", [](auto& t) {
  t.field("component", &R::component).field("requireParent", &R::requireParent);
});
}  // namespace

}  // namespace vandoly
