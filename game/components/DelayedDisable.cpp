/*
 * Registers the type with DelayedComponentSwitch as its base, adding no fields itself.
 */
#include "game/components/DelayedDisable.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
const engine::TypeRegistration<DelayedDisable, DelayedComponentSwitch> registration("DelayedDisable");
}  // namespace
}  // namespace vandoly
