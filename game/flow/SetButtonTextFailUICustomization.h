#pragma once
// Turns the game-over screen's try-again button into a continue button: it
// shows this component's text and moves on to the next level, without the
// special-level progression screen.
#include "game/flow/FailUICustomization.h"

namespace vandoly {

class SetButtonTextFailUICustomization : public FailUICustomization {
 public:
  std::string getLocalizationFallbackString() override { return "Continue"; }
  void customize(BlendShapeGameOverUI& ui) override;
};

}  // namespace vandoly
