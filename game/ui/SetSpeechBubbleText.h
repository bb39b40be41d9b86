#pragma once
// Gives a text bubble component another text, when it goes live or from
// setText; with refreshExistingBubble, a bubble already shown changes too.
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/LocalizedStringComponent.h"

namespace vandoly {

class TextSpeechBubble;

class SetSpeechBubbleText : public LocalizedStringComponent {
 public:
  engine::Ref<TextSpeechBubble> bubble;
  std::string text;  // the fallback text
  bool refreshExistingBubble = false;

  std::string getLocalizationFallbackString() override { return text; }
  void onActivate() override { apply(); }
  void setText(std::string t);

 private:
  void apply();
};

}  // namespace vandoly
