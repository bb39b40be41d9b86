#pragma once
// The gameplay screen; its object carries the HUD (BlendShapeGameplayUI). It
// shows the level number and pops short messages.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/UIManager.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vandoly {

class UIGameplay : public UIManager {
 public:
  static constexpr float kMessagePopSeconds = 0.75f, kMessageHoldSeconds = 1.0f, kMessageFadeSeconds = 0.25f;

  engine::Ref<engine::Text> textMessage;
  engine::Ref<engine::Text> levelIndexText;
  std::vector<engine::Ref<engine::Button>> buttons;

  // Upper-cased; pops in, holds a second, fades out.
  void showTextMessage(std::string text);

  // Fades in (the start stays unstamped) and shows the level index.
  void onStart() override;
};

}  // namespace vandoly
