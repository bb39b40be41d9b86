#pragma once
// The start screen: current while a freshly loaded level waits for the
// player's first tap. A control of its template starts the level through
// UIManager.handleStartLevel; the screen itself only fades in and shows the
// game's name.
#include "engine/core/Ref.h"
#include "game/ui/UIManager.h"

namespace engine {
class Text;
}

namespace vandoly {

class UIStart : public UIManager {
 public:
  engine::Ref<engine::Text> titleText;

  void onStart() override { startRoutine(doStart()); }

 private:
  engine::Routine doStart();
};

}  // namespace vandoly
