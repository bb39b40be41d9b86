/*
 * Copies its own flag into the referenced cut scene on activation, so one component can turn the
 * option on and another can turn it off. Deactivating does not put the former value back.
 */
#include "game/timeline/SetCutSceneAdvanceWhenAutocompleted.h"

#include "engine/core/TypeRegistry.h"
#include "game/timeline/IKCutScene.h"

namespace vandoly {

void SetCutSceneAdvanceWhenAutocompleted::onActivate() {
  // Without a cut scene nothing happens.
  if (cutScene) cutScene->advanceWhenAutocompleted = advanceWhenAutocompleted;
}

namespace {

const engine::TypeRegistration<SetCutSceneAdvanceWhenAutocompleted, engine::Behaviour> registration(
    "SetCutSceneAdvanceWhenAutocompleted", [](auto& t) {
      t.field("cutScene", &SetCutSceneAdvanceWhenAutocompleted::cutScene)
          .field("advanceWhenAutocompleted", &SetCutSceneAdvanceWhenAutocompleted::advanceWhenAutocompleted);
    });

}  // namespace
}  // namespace vandoly
