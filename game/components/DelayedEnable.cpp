/*
 * Registers the type with DelayedComponentSwitch as its base, adding no fields itself.
 */
#include "game/components/DelayedEnable.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
const engine::TypeRegistration<DelayedEnable, DelayedComponentSwitch> registration("DelayedEnable");
}  // namespace
}  // namespace vandoly
