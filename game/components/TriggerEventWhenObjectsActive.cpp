/*
 * Polls every frame for the moment all listed objects are active, giving WatchList the test and
 * the latch.
 */
#include "game/components/TriggerEventWhenObjectsActive.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/WatchList.h"

namespace vandoly {

void TriggerEventWhenObjectsActive::onUpdate() {
  // An object that is switched on under an inactive parent still holds the firing back.
  WatchList::fireOnceWhenAll(
      objects, false, [](const engine::SceneObject& entry) { return entry.activeInHierarchy(); }, triggered, listeners);
}

namespace {
using R = TriggerEventWhenObjectsActive;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventWhenObjectsActive", [](auto& t) {
  t.field("objects", &R::objects).field("listeners", &R::listeners);
});
}  // namespace

}  // namespace vandoly
