/*
 * Turns key edges into calls on DebugTimelineControl: a press starts playback once, with false for
 * forward and true for backward, and a release stops it, so nothing is sent while a key is merely
 * held.
 */
#include "game/debug/KeyboardTimeProvider.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/debug/DebugTimelineControl.h"

namespace vandoly {

using engine::Input;
using engine::KeyCode;

void KeyboardTimeProvider::onUpdate() {
  if (Input::getKeyDown(KeyCode::W)) DebugTimelineControl::play(false);
  if (Input::getKeyUp(KeyCode::W)) DebugTimelineControl::stop();
  if (Input::getKeyDown(KeyCode::S)) DebugTimelineControl::play(true);
  if (Input::getKeyUp(KeyCode::S)) DebugTimelineControl::stop();
}

namespace {
const engine::TypeRegistration<KeyboardTimeProvider, TimeProvider> registration("KeyboardTimeProvider");
}  // namespace

}  // namespace vandoly
