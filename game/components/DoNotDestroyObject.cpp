/*
 * Registers the component by name, with no fields for content to set.
 */
#include "game/components/DoNotDestroyObject.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
const engine::TypeRegistration<DoNotDestroyObject, engine::Behaviour> registration("DoNotDestroyObject");
}  // namespace
}  // namespace vandoly
