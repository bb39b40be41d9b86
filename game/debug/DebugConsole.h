#pragma once
// A testers' console for desktop builds: a one-line input field on the same
// object and single-key commands, one per frame, the first that applies in
// this order:
//   Return       the typed line, as a DebugConsoleEvent, to `events`; kept
//                under "LastDebugCommand" (not flushed); the field cleared
//   Escape       the field selected for typing
//   Tab          the editor's pause (nothing outside the level editor)
//   Up Arrow     the field gets the last stored command back
//   Right/Left   the next or previous level
//   Right Command  the next available locale
//   Down Arrow   the player's step point forced to advance (step levels only)
//   Equals       held: the first live updater plays (backwards while Right
//                Shift is held); released: it stops
//   Right Shift  held state, for Equals
//   V (released) the player dies, with an empty failure
// Keys that find no updater, level or player do nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Event.h"
#include "game/debug/DebugConsoleEvent.h"

namespace engine {
class InputField;
}

namespace vandoly {

class DebugConsole : public engine::Behaviour {
 public:
  static constexpr const char* kLastCommandKey = "LastDebugCommand";

  // Nothing in the game subscribes: a tester's build adds its own readers.
  engine::Event<DebugConsoleEvent&> events;
  engine::Ref<engine::InputField> inputField;  // found on this object at start
  bool shiftDown = false;

  void onStart() override;
  void onUpdate() override;

 private:
  // True when a command ran, so the later keys wait for the next frame.
  bool runFirstCommand();
  void submitLine();
  void forceAdvancePlayerStep();
  void killPlayer();
};

}  // namespace vandoly
