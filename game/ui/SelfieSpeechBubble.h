#pragma once
// A bubble of a selfie cut scene: it only shows; picking it does nothing.
#include <functional>

#include "game/ui/SpeechBubble.h"

namespace vandoly {

class SelfieSpeechBubble : public SpeechBubble {
 public:
  void advanceSpeechBubble(std::function<void()>) override {}
};

}  // namespace vandoly
