/*
 * Registers the component under its name with its listener list, which the inline onDeactivate
 * calls.
 */
#include "game/components/TriggerEventOnDisable.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
const engine::TypeRegistration<TriggerEventOnDisable, engine::Behaviour> registration(
    "TriggerEventOnDisable", [](auto& t) { t.field("listeners", &TriggerEventOnDisable::listeners); });
}  // namespace
}  // namespace vandoly
