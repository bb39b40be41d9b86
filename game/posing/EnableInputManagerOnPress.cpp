/*
 * Switches the loaded level's input manager off at start and on again when a pointer first enters,
 * looking the level up through GameManager both times.
 */
#include "game/posing/EnableInputManagerOnPress.h"

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/flow/GameManager.h"
#include "game/posing/InputManager.h"
#include "game/timeline/PlayerCharacter.h"  // completes the player reference of the step level
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<EnableInputManagerOnPress, engine::Behaviour> registration(
    "EnableInputManagerOnPress", [](auto&) {});

Level* loadedLevel() {
  GameManager* manager = GameManager::Instance.get();
  return manager ? manager->level.get() : nullptr;
}

}  // namespace

void EnableInputManagerOnPress::onStart() {
  // The cast gives null both for a level of another kind and for no level at all.
  auto* level = dynamic_cast<StepRunnerLevel*>(loadedLevel());
  if (!level) {
    object().setActive(false);
    return;
  }
  if (InputManager* input = level->inputManager.get()) input->setEnabled(false);
}

void EnableInputManagerOnPress::onPointerEnter(engine::PointerEventData&) {
  Level* level = loadedLevel();
  // Without a level the object stays, so a later entry can try again.
  if (!level) return;
  if (InputManager* input = level->inputManager.get()) input->setEnabled(true);
  // Destroying the object makes this work once.
  engine::destroy(&object());
}

}  // namespace vandoly
