#pragma once
// Gives the game-over screen this level's own subtitle.
#include <string>

#include "game/flow/FailUICustomization.h"

namespace vandoly {

class SetTitleFailUICutomization : public FailUICustomization {
 public:
  std::string title;  // the fallback

  std::string getLocalizationFallbackString() override { return title; }
  void customize(BlendShapeGameOverUI& ui) override;
};

}  // namespace vandoly
