#pragma once
// A short message popped over the game: it shows `message` (with `iconSprite`
// when one is set, on `color` unless that is opaque black, which keeps the
// template's background), then fades out over kHideDuration and goes after
// `duration` seconds. Made from the shared template; fields are set before
// it starts.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIManager.h"

namespace vandoly {

class ToastMessageUI : public UIManager {
 public:
  engine::Ref<engine::Text> text;  // rich text
  float duration = 3.0f;           // seconds shown
  std::string message;
  engine::Color color = engine::Color::black;
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Image> icon;
  std::string iconSprite;  // empty: no icon

  void onStart() override;
};

}  // namespace vandoly
