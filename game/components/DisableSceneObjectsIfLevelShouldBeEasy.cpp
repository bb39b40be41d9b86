/*
 * Asks the skill tracker anew on each activation and deactivates the list if the answer is yes; on
 * a no, objects already switched off are not brought back.
 */
#include "game/components/DisableSceneObjectsIfLevelShouldBeEasy.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"
#include "game/flow/PlayerSkillTracker.h"

namespace vandoly {

void DisableSceneObjectsIfLevelShouldBeEasy::onActivate() {
  // nullptr fills the single-object slot, which setActive skips.
  if (PlayerSkillTracker::shouldLevelBeEasy()) ComponentSwitching::setActive(nullptr, objects, false);
}

namespace {
const engine::TypeRegistration<DisableSceneObjectsIfLevelShouldBeEasy, engine::Behaviour> registration(
    "DisableSceneObjectsIfLevelShouldBeEasy",
    [](auto& t) { t.field("objects", &DisableSceneObjectsIfLevelShouldBeEasy::objects); });
}  // namespace

}  // namespace vandoly
