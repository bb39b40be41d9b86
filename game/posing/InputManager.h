#pragma once
// The level's only touch source. Each frame it reads the platform's touch
// list and turns it into two synchronous streams: touch-toggled (the finger
// went down or came up) and touch-moved (the screen delta of every real move
// while down). Positions are screen pixels; timestamps are seconds of scaled
// game time.
//
// What a listener sees during a notification:
// - down: startTouch and endTouch hold the touch position; touchToggledTimestamp
//   still holds the time of the previous change;
// - up: endTouch holds the final position; touchToggledTimestamp still holds
//   the touch-down time, so now minus it is the touch's duration;
// - move: endTouch still holds the position before the move;
//   touchMovedTimestamp already holds the new time.
//
// A cancelled touch does not lift the finger: only an ended one does. With
// inputEnabled off new touches are refused, but a touch already down keeps
// moving and still lifts.
#include "engine/core/Behaviour.h"
#include "engine/input/Touch.h"
#include "engine/math/Types.h"
#include "game/posing/TouchListenerList.h"

namespace vandoly {

class InputManager : public engine::Behaviour {
 public:
  using TouchToggleListeners = TouchListenerList<bool>;
  using TouchMoveListeners = TouchListenerList<engine::Vec2>;

  engine::Vec2 endTouch{0.0f};    // last recorded finger position
  engine::Vec2 startTouch{0.0f};  // where the current touch went down
  bool touchDown = false;
  float touchToggledTimestamp = 0.0f;  // last change of touchDown, written after its listeners ran
  float touchMovedTimestamp = 0.0f;    // touchTimestamp of the last reported move
  float touchTimestamp = 0.0f;         // last touch of any phase processed
  bool inputEnabled = true;
  TouchMoveListeners touchMovementListeners;
  TouchToggleListeners touchToggleListeners;
  bool supportMultiTouch = false;  // every touch of a frame passes through the one state, not only the first

  void onStart() override;
  void onUpdate() override { handleTouchInput(); }

  void setTouchDown(bool b);
  // The finger id is not used: every finger shares the one state.
  void handleTouch(int touchFingerId, engine::Vec2 touchPosition, engine::TouchPhase touchPhase);
  void handleTouchInput();
  // endTouch as fractions of the screen's width and height.
  engine::Vec2 getTouchPositionRatio() const;
};

}  // namespace vandoly
