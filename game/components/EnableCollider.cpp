/*
 * Enables the listed colliders on activation and registers the list; nothing here disables them
 * again.
 */
#include "game/components/EnableCollider.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

void EnableCollider::onActivate() {
  // Empty entries in the list are skipped.
  for (const auto& c : colliders)
    if (c) c->setEnabled(true);
}

namespace {
const engine::TypeRegistration<EnableCollider, engine::Behaviour> registration("EnableCollider", [](auto& t) {
  t.field("colliders", &EnableCollider::colliders);
});
}  // namespace

}  // namespace vandoly
