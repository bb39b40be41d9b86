/*
 * Compares the game manager's count of failures in a row with a threshold on each activation, and
 * keeps no record of having fired.
 */
#include "game/components/TriggerEventOnLevelFailCount.h"

#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"

namespace vandoly {

void TriggerEventOnLevelFailCount::onActivate() {
  // With a threshold of 3, counts of 3 and 4 both fire and 2 does not.
  if (GameManager::Instance && GameManager::Instance->numberOfLevelFailsInARow >= numberOfLevelFailsInARow)
    listeners.invoke();
}

namespace {
using R = TriggerEventOnLevelFailCount;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventOnLevelFailCount", [](auto& t) {
  t.field("listeners", &R::listeners).field("numberOfLevelFailsInARow", &R::numberOfLevelFailsInARow);
});
}  // namespace

}  // namespace vandoly
