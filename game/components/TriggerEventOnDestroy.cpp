/*
 * Registers the component under its name with its listener list, which the inline onDestroy calls.
 */
#include "game/components/TriggerEventOnDestroy.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
const engine::TypeRegistration<TriggerEventOnDestroy, engine::Behaviour> registration(
    "TriggerEventOnDestroy", [](auto& t) { t.field("listeners", &TriggerEventOnDestroy::listeners); });
}  // namespace
}  // namespace vandoly
