/*
 * Polls the keyboard once a frame and runs the first matching command of a fixed chain. Typed
 * lines go out to listeners as events, while the other keys act directly on the input field, the
 * game manager, the loaded level or the timeline. What a key needs is looked up when it is
 * pressed, so no level or player is held between frames.
 */
#include "game/debug/DebugConsole.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/services/Application.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/InputField.h"
#include "game/common/TransformUtils.h"
#include "game/debug/DebugTimelineControl.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {

using engine::Input;
using engine::KeyCode;

// Stays empty when the object has no input field; each use below checks for that.
void DebugConsole::onStart() { inputField = object().getComponent<engine::InputField>(); }

void DebugConsole::onUpdate() { runFirstCommand(); }

// The order of the branches is the priority: when two keys change in one frame, only the earlier
// branch runs.
bool DebugConsole::runFirstCommand() {
  if (Input::getKeyDown(KeyCode::Return)) {
    submitLine();
  } else if (Input::getKeyDown(KeyCode::Escape)) {
    if (inputField) inputField->activateInputField();
  } else if (Input::getKeyDown(KeyCode::Tab)) {
    engine::Application::pauseEditor();
  } else if (Input::getKeyDown(KeyCode::UpArrow)) {
    if (inputField) inputField->setText(engine::Preferences::getString(kLastCommandKey));
  } else if (Input::getKeyDown(KeyCode::RightArrow)) {
    if (GameManager::Instance) GameManager::Instance->loadNextLevel();
  } else if (Input::getKeyDown(KeyCode::LeftArrow)) {
    if (GameManager::Instance) GameManager::Instance->loadPrevLevel();
  } else if (Input::getKeyDown(KeyCode::RightCommand)) {
    DebugTimelineControl::selectNextLocale();
  } else if (Input::getKeyDown(KeyCode::DownArrow)) {
    forceAdvancePlayerStep();
  } else if (Input::getKeyDown(KeyCode::Equals)) {
    // The direction is taken at the moment of the press; a later change of `shiftDown` counts from
    // the next press.
    DebugTimelineControl::play(shiftDown);
  } else if (Input::getKeyUp(KeyCode::Equals)) {
    DebugTimelineControl::stop();
  } else if (Input::getKeyDown(KeyCode::RightShift)) {
    shiftDown = true;
  } else if (Input::getKeyUp(KeyCode::RightShift)) {
    shiftDown = false;
  } else if (Input::getKeyUp(KeyCode::V)) {
    killPlayer();
  } else {
    return false;
  }
  return true;
}

void DebugConsole::submitLine() {
  // Copied before the listeners run, so the stored line is the typed one even if a listener
  // changes the field.
  const std::string line = inputField ? inputField->text() : std::string();
  DebugConsoleEvent event(line);
  // All listeners get the same event object, so one that moves the parse cursor leaves it moved
  // for the next.
  events.invoke(event);
  engine::Preferences::setString(kLastCommandKey, line);
  if (inputField) inputField->setText({});
}

void DebugConsole::forceAdvancePlayerStep() {
  if (!GameManager::Instance) return;
  // The cast gives null for any other kind of level, and for no level, so the key then does
  // nothing.
  auto* level = dynamic_cast<StepRunnerLevel*>(GameManager::Instance->getLoadedLevel());
  if (!level || !level->player || !level->player->updater) return;
  level->player->updater->forceAdvanceBreakpoint();
}

void DebugConsole::killPlayer() {
  if (!GameManager::Instance) return;
  Level* level = GameManager::Instance->getLoadedLevel();
  if (!level) return;
  // The search starts at the level's transform with a depth limit of 5.
  if (auto* player = TransformUtils::find<PlayerCharacter>(&level->transform(), 5)) player->die(FailureContext{});
}

namespace {
const engine::TypeRegistration<DebugConsole, engine::Behaviour> registration("DebugConsole");
}  // namespace

}  // namespace vandoly
