/*
 * On activation finds the level above this object and copies the configured flag to its input
 * manager.
 */
#include "game/posing/SetInputEnabled.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformExtensions.h"
#include "game/posing/InputManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetInputEnabled, engine::Behaviour> registration(
    "SetInputEnabled", [](auto& t) { t.field("inputEnabled", &SetInputEnabled::inputEnabled); });

}  // namespace

void SetInputEnabled::onActivate() {
  Level* level = TransformExtensions::findLevelParent(transform());
  // Does nothing when there is no enclosing level or the level has no input manager.
  if (InputManager* input = level ? level->inputManager.get() : nullptr) input->inputEnabled = inputEnabled;
}

}  // namespace vandoly
