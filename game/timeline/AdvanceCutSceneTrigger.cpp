/*
 * Passes each trigger entry to the assigned cut scene without filtering the collider or
 * remembering earlier entries, so a second entry calls the advance again.
 */
#include "game/timeline/AdvanceCutSceneTrigger.h"

#include "engine/core/TypeRegistry.h"
#include "game/timeline/CutScene.h"

namespace vandoly {

void AdvanceCutSceneTrigger::onTriggerEnter(engine::Collider&) {
  if (cutScene) cutScene->advanceCutScene();
}

namespace {

const engine::TypeRegistration<AdvanceCutSceneTrigger, engine::Behaviour> registration(
    "AdvanceCutSceneTrigger", [](auto& t) { t.field("cutScene", &AdvanceCutSceneTrigger::cutScene); });

}  // namespace
}  // namespace vandoly
