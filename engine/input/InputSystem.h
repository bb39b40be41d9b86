#pragma once
// The touch, mouse and keyboard state of one World, and the way headless runs
// feed it. Game code reads it through the static Input facade (Input.h);
// tests and input files write it here.
//
// Every frame, first thing in FramePhase::Input, the system:
//   1. drops the touches that ended or were cancelled last frame, marks the
//      others Stationary, and clears last frame's key, button and text edges;
//   2. applies the events due this frame, in order: those queued by the calls
//      below since the last frame, then the script's events for this frame.
//      A finger, key or mouse button changes state at most once per frame
//      (so a down is always seen before its up): an event that would change
//      it a second time waits for the next frame, with every later event of
//      that finger, key or button behind it. Moves merge (the last wins);
//      a finger's moves wait behind its landing or lift, and mouse moves
//      behind a button change, so a press happens where it was aimed.
//      A script's positions are scaled from its screen to the actual one
//      (render/Screen.h) as they come due, so a resized window still hits
//      what the script aimed at.
//   3. with multi-touch off, only the finger that went down while no other was
//      tracked is reported; other fingers are ignored until they lift.
//   4. with mouse simulation on, the first touch of the list also drives mouse
//      button 0 and the mouse position.
//
// Positions are screen pixels, origin bottom-left, y up.
//
// A steady frame allocates nothing: the waiting events and the channels of
// a frame live in kept buffers, and a script's events are walked in place.
#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/input/Touch.h"
#include "engine/runtime/World.h"

namespace engine {

class InputSystem : public WorldSystem {
 public:
  static constexpr int kMouseButtons = 3;

  explicit InputSystem(World& world);
  ~InputSystem() override;

  // ---- scripting: applied at the start of the next frame ----
  void touchDown(int finger, Vec2 position);
  void touchMove(int finger, Vec2 position);
  void touchUp(int finger);
  void touchUp(int finger, Vec2 position);
  void touchCancel(int finger);
  void keyDown(KeyCode key);
  void keyUp(KeyCode key);
  // Down next frame, up the frame after.
  void keyPress(KeyCode key);
  void mouseDown(int button, Vec2 position);
  void mouseMove(Vec2 position);
  void mouseUp(int button);
  void typeText(std::string text);
  void queue(InputEvent event);
  // Schedules a script; its frame 0 is the next frame stepped. Several
  // scripts may overlap.
  void play(const InputScript& script);
  // Script events not yet applied, and queued events still waiting.
  bool hasPendingInput() const { return nextScheduled_ < scheduled_.size() || !waiting_.empty(); }

  // ---- this frame's state ----
  const std::vector<Touch>& touches() const { return touches_; }
  bool multiTouchEnabled() const { return multiTouchEnabled_; }
  void setMultiTouchEnabled(bool on) { multiTouchEnabled_ = on; }
  // On by default, as on a phone.
  bool simulateMouseWithTouches() const { return simulateMouse_; }
  void setSimulateMouseWithTouches(bool on) { simulateMouse_ = on; }

  bool key(KeyCode key) const { return keyHeld_[index(key)]; }
  bool keyDownThisFrame(KeyCode key) const { return keyPressed_[index(key)]; }
  bool keyUpThisFrame(KeyCode key) const { return keyReleased_[index(key)]; }
  bool anyKey() const;
  bool anyKeyDownThisFrame() const;

  // Buttons 0..2; other numbers read as up.
  bool mouseButton(int button) const;
  bool mouseButtonDownThisFrame(int button) const;
  bool mouseButtonUpThisFrame(int button) const;
  Vec2 mousePosition() const { return mouse_.position; }
  // A real mouse has sent events (simulated ones do not count); the canvas
  // event system reads the mouse only then, and only when no finger is down.
  bool hasMouseDevice() const { return mouseDevice_; }
  // The real mouse alone, without the simulation by touches.
  bool deviceMouseButton(int button) const;
  bool deviceMouseButtonDownThisFrame(int button) const;
  bool deviceMouseButtonUpThisFrame(int button) const;
  Vec2 deviceMousePosition() const { return deviceMouse_.position; }

  // Characters typed this frame ('\b' = backspace).
  const std::string& inputString() const { return typed_; }

  // ---- the on-screen keyboard ----
  std::shared_ptr<OnScreenKeyboard> openKeyboard(std::string text, OnScreenKeyboard::Options options);
  // The open keyboard, or null.
  std::shared_ptr<OnScreenKeyboard> keyboard() const;

 private:
  struct MouseState {
    Vec2 position{0.0f};
    std::array<bool, kMouseButtons> held{};
    std::array<bool, kMouseButtons> pressed{};
    std::array<bool, kMouseButtons> released{};
  };
  struct Scheduled {
    long frame;
    InputEvent event;
    Vec2 screen;  // the size of the screen its position was recorded on
  };
  // What an event changes, so one change per frame can be enforced.
  struct Channel {
    int kind;  // 0 touch, 1 key, 2 mouse button, 3 mouse position, 4 text
    int id;
    bool operator==(const Channel&) const = default;
  };

  static size_t index(KeyCode key) { return static_cast<size_t>(key); }
  static Channel channelOf(const InputEvent& event);
  static bool changesState(const InputEvent& event);

  void beginFrame();
  void startFrameState();
  // Moves the script events due this frame behind the waiting ones, on the actual screen.
  void takeDueScriptEvents(long frame);
  // Applies the waiting events in order; those a channel cannot take this frame wait for the next.
  void applyWaiting();
  // False when the event must wait for the next frame.
  bool apply(const InputEvent& event);
  bool changedThisFrame(Channel channel) const;
  void applyTouch(const InputEvent& event);
  Touch* findTouch(int finger);
  void simulateMouseFromTouches();
  // While a keyboard is open it takes the typed text ('\b' erases) and the
  // Return (submit), Escape (cancel) and Backspace keys; nothing else sees them.
  void typeIntoKeyboard(const std::string& text);
  bool keyboardTakesKey(KeyCode key);

  World& world_;
  int hookId_ = 0;
  std::vector<InputEvent> waiting_;
  std::vector<InputEvent> stillWaiting_;  // applyWaiting's other buffer, swapped with waiting_
  std::vector<Channel> changed_;          // this frame's
  std::vector<Channel> blocked_;          // this frame's: later events of these wait
  // Sorted by frame; those before nextScheduled_ are spent and dropped by the next play.
  std::vector<Scheduled> scheduled_;
  size_t nextScheduled_ = 0;
  std::vector<Touch> touches_;
  std::set<int> ignoredFingers_;
  bool multiTouchEnabled_ = true;
  bool simulateMouse_ = true;
  std::array<bool, kKeyCodeCount> keyHeld_{};
  std::array<bool, kKeyCodeCount> keyPressed_{};
  std::array<bool, kKeyCodeCount> keyReleased_{};
  MouseState deviceMouse_;
  MouseState mouse_;  // the device mouse plus the simulation by touches
  bool simulatedPress_ = false;
  bool mouseDevice_ = false;
  bool deviceMovedThisFrame_ = false;
  std::string typed_;
  std::shared_ptr<OnScreenKeyboard> keyboard_;
};

}  // namespace engine
