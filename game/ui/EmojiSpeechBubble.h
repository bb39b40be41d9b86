#pragma once
// A speaker's emoji bubble, shown `delayBeforeShowing` seconds after the
// component goes live (if it still is) and taken away when it stops.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/runtime/Routine.h"
#include "game/ui/EmojiSpeechBubbleSprite.h"

namespace engine {
class Camera;
}

namespace vandoly {

class EmojiSpeechBubble : public engine::Behaviour {
 public:
  EmojiSpeechBubbleSprite::EmojiType type = EmojiSpeechBubbleSprite::EmojiType::Scared;
  float delayBeforeShowing = 0.0f;
  engine::Ref<engine::Camera> optionalCamera;
  engine::Color color = engine::Color::white;  // not passed on: emojis keep their colours

  void onActivate() override;
  void onDeactivate() override;

 private:
  engine::Routine doShow();
  engine::RoutineHandle showRoutine_;
};

}  // namespace vandoly
