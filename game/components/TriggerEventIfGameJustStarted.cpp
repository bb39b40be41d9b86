/*
 * Asks the advertisement manager on activation whether the game has just started, and calls the
 * listeners accordingly.
 */
#include "game/components/TriggerEventIfGameJustStarted.h"

#include "engine/core/TypeRegistry.h"
#include "game/economy/QuorrelAdManager.h"

namespace vandoly {

void TriggerEventIfGameJustStarted::onActivate() {
  // The inequality acts as an exclusive or: a fresh start fires with reverse false and is ignored
  // with reverse true.
  if (QuorrelAdManager::Instance && QuorrelAdManager::Instance->isGameJustStarted() != reverse) listeners.invoke();
}

namespace {
using R = TriggerEventIfGameJustStarted;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventIfGameJustStarted", [](auto& t) {
  t.field("reverse", &R::reverse).field("listeners", &R::listeners);
});
}  // namespace

}  // namespace vandoly
