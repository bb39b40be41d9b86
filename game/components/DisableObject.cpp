/*
 * Registers the component with the object it deactivates as its single field.
 */
#include "game/components/DisableObject.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
const engine::TypeRegistration<DisableObject, engine::Behaviour> registration("DisableObject", [](auto& t) {
  t.field("objectToDisable", &DisableObject::objectToDisable);
});
}  // namespace
}  // namespace vandoly
