#pragma once
// What game code reads of the player's fingers, mouse and keyboard, for the
// current World and frame. Everything is settled at the start of the frame
// (FramePhase::Input), so every reader in a frame sees the same state.
//
//   for (const Touch& t : Input::touches()) ...        // screen pixels, bottom-left origin
//   if (Input::getKeyDown(KeyCode::Return)) ...        // went down this frame
//
// Without a World every query answers "nothing": no touches, keys up.
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
 public:
  static const std::vector<Touch>& touches();
  static int touchCount() { return static_cast<int>(touches().size()); }
  // Touch `index` of this frame's list; throws std::out_of_range past the end.
  static const Touch& getTouch(int index);

  // Off: only one finger at a time is reported (see InputSystem.h). On by default.
  static bool multiTouchEnabled();
  static void setMultiTouchEnabled(bool on);
  // On: the first touch also presses mouse button 0. On by default.
  static bool simulateMouseWithTouches();
  static void setSimulateMouseWithTouches(bool on);

  static bool getKey(KeyCode key);
  static bool getKeyDown(KeyCode key);
  static bool getKeyUp(KeyCode key);
  static bool anyKey();
  static bool anyKeyDown();

  // Buttons 0 (primary), 1 (secondary), 2 (middle).
  static bool getMouseButton(int button);
  static bool getMouseButtonDown(int button);
  static bool getMouseButtonUp(int button);
  static Vec2 mousePosition();

  // Characters typed this frame; '\b' stands for backspace.
  static std::string inputString();
};

}  // namespace engine
