/*
 * On activation this clears disableAdvancement on the referenced cut scene; with no cut scene set
 * it does nothing, and nothing here sets the flag again.
 */
#include "game/timeline/EnableCutSceneAdvancement.h"

#include "engine/core/TypeRegistry.h"
#include "game/timeline/IKCutScene.h"

namespace vandoly {

void EnableCutSceneAdvancement::onActivate() {
  if (cutScene) cutScene->disableAdvancement = false;
}

namespace {

const engine::TypeRegistration<EnableCutSceneAdvancement, engine::Behaviour> registration(
    "EnableCutSceneAdvancement", [](auto& t) { t.field("cutScene", &EnableCutSceneAdvancement::cutScene); });

}  // namespace
}  // namespace vandoly
