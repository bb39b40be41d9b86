/*
 * Registers the component's type and its two references by name; the copying itself is done in the
 * class's inline onUpdate().
 */
#include "game/components/SyncComponentEnabledState.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
using R = SyncComponentEnabledState;
const engine::TypeRegistration<R, engine::Behaviour> registration("SyncComponentEnabledState", [](auto& t) {
  t.field("leader", &R::leader).field("follower", &R::follower);
});
}  // namespace
}  // namespace vandoly
