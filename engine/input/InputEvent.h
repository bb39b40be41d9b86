#pragma once
// One thing the player does, as a test or an input file scripts it. The
// input system applies events at the start of a frame (see InputSystem.h).
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Types.h"

namespace engine {

struct InputEvent {
  enum class Kind {
    TouchDown,    // finger `id` lands at `position`
    TouchMove,    // finger `id` moves to `position`
    TouchUp,      // finger `id` lifts (at `position` when `hasPosition`)
    TouchCancel,  // the platform drops finger `id`
    KeyDown,      // `key` goes down
    KeyUp,        // `key` comes up
    MouseDown,    // mouse button `id` (0 primary) goes down at `position`
    MouseMove,    // the mouse pointer moves to `position`
    MouseUp,      // mouse button `id` comes up
    Text,         // `text` is typed (a '\b' deletes the character before the caret)
    AppPause,     // the app goes to the background (services/Application.h)
    AppResume,    // the app comes back
    NetworkOff,   // the internet becomes unreachable
    NetworkOn,    // the internet is reachable again, over the local network
  };

  Kind kind = Kind::TouchDown;
  int id = 0;
  Vec2 position{0.0f};
  bool hasPosition = false;
  KeyCode key = KeyCode::None;
  std::string text;

  static InputEvent touch(Kind kind, int finger, Vec2 position) {
    return {kind, finger, position, true, KeyCode::None, {}};
  }
  static InputEvent touch(Kind kind, int finger) { return {kind, finger, Vec2(0.0f), false, KeyCode::None, {}}; }
  static InputEvent keyEvent(Kind kind, KeyCode key) { return {kind, 0, Vec2(0.0f), false, key, {}}; }
  static InputEvent mouse(Kind kind, int button, Vec2 position, bool hasPosition) {
    return {kind, button, position, hasPosition, KeyCode::None, {}};
  }
  static InputEvent app(Kind kind) { return {kind, 0, Vec2(0.0f), false, KeyCode::None, {}}; }
  static InputEvent typed(std::string text) {
    return {Kind::Text, 0, Vec2(0.0f), false, KeyCode::None, std::move(text)};
  }
};

}  // namespace engine
