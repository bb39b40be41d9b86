/*
 * Registers the component's type and its two object references by name; the class's inline
 * onUpdate() does the per-frame copying.
 */
#include "game/components/SyncSceneObjectEnabledState.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {
using R = SyncSceneObjectEnabledState;
const engine::TypeRegistration<R, engine::Behaviour> registration("SyncSceneObjectEnabledState", [](auto& t) {
  t.field("leader", &R::leader).field("follower", &R::follower);
});
}  // namespace
}  // namespace vandoly
