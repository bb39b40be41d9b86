/*
 * Polls every frame for the moment all listed behaviours are off, leaving the walk over the list
 * and the firing to WatchList.
 */
#include "game/components/TriggerEventWhenAllComponentsDisabled.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/WatchList.h"

namespace vandoly {

void TriggerEventWhenAllComponentsDisabled::onUpdate() {
  // `triggered` is passed in to remember the firing between frames.
  WatchList::fireOnceWhenAll(
      components, true, [](const engine::Behaviour& entry) { return !entry.enabled(); }, triggered, listeners);
}

namespace {
using R = TriggerEventWhenAllComponentsDisabled;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventWhenAllComponentsDisabled", [](auto& t) {
  t.field("components", &R::components).field("listeners", &R::listeners);
});
}  // namespace

}  // namespace vandoly
