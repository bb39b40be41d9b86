/*
 * Registers the component so that its listener list can be filled in by name; the behaviour is
 * inline.
 */
#include "game/components/TriggerEventOnCrossLine.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
const engine::TypeRegistration<TriggerEventOnCrossLine, engine::Behaviour> registration(
    "TriggerEventOnCrossLine", [](auto& t) { t.field("listeners", &TriggerEventOnCrossLine::listeners); });
}  // namespace
}  // namespace vandoly
