/*
 * Polls every frame for the moment all listed behaviours are on, giving WatchList the test and the
 * latch.
 */
#include "game/components/TriggerEventWhenComponentsEnabled.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/WatchList.h"

namespace vandoly {

void TriggerEventWhenComponentsEnabled::onUpdate() {
  // The test asks for enabled() alone; whether the behaviour's object is active is not asked here.
  WatchList::fireOnceWhenAll(
      components, false, [](const engine::Behaviour& entry) { return entry.enabled(); }, triggered, listeners);
}

namespace {
using R = TriggerEventWhenComponentsEnabled;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventWhenComponentsEnabled", [](auto& t) {
  t.field("components", &R::components).field("listeners", &R::listeners);
});
}  // namespace

}  // namespace vandoly
