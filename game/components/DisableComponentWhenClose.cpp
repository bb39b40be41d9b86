/*
 * Registers the type with ComponentWhenClose as its base, which already registers the settings.
 */
#include "game/components/DisableComponentWhenClose.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
const engine::TypeRegistration<DisableComponentWhenClose, ComponentWhenClose> registration("DisableComponentWhenClose");
}  // namespace
}  // namespace vandoly
