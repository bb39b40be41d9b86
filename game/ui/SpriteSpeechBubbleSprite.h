#pragma once
// A picture bubble: the picture at its size on a coloured background 50
// units larger, with a tail of the same colour.
#include <string>

#include "engine/math/Color.h"
#include "game/ui/OverheadSpeechSprite.h"

namespace engine {
class Image;
}

namespace vandoly {

class SpriteSpeechBubbleSprite : public OverheadSpeechSprite {
 public:
  static constexpr float kBackgroundMargin = 50.0f;

  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> fg;
  engine::Ref<engine::Image> tail;
  std::string sprite;
  float width = 100.0f;
  float height = 100.0f;
  engine::Color color = engine::Color::white;

  void onStart() override;
};

}  // namespace vandoly
