/*
 * Registers the component and its one field under the names that level files use.
 */
#include "game/feedback/CustomizeHaptics.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CustomizeHaptics, engine::Behaviour> registration("CustomizeHaptics", [](auto& t) {
  t.field("disableHaptics", &CustomizeHaptics::disableHaptics);
});

}  // namespace
}  // namespace vandoly
