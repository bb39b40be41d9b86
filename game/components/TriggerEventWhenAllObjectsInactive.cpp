/*
 * Polls every frame for the moment all listed objects are inactive, through the same WatchList
 * helper as its sibling triggers.
 */
#include "game/components/TriggerEventWhenAllObjectsInactive.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/WatchList.h"

namespace vandoly {

void TriggerEventWhenAllObjectsInactive::onUpdate() {
  // Activity is read in the hierarchy, so an object under a switched-off parent counts as
  // inactive.
  WatchList::fireOnceWhenAll(
      objects, true, [](const engine::SceneObject& entry) { return !entry.activeInHierarchy(); }, triggered, listeners);
}

namespace {
using R = TriggerEventWhenAllObjectsInactive;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventWhenAllObjectsInactive", [](auto& t) {
  t.field("objects", &R::objects).field("listeners", &R::listeners);
});
}  // namespace

}  // namespace vandoly
