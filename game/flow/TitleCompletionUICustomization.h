#pragma once
// Gives the level-complete screen this level's own title.
#include <string>

#include "game/flow/CompletionUICustomization.h"

namespace vandoly {

class TitleCompletionUICustomization : public CompletionUICustomization {
 public:
  std::string title;  // the fallback

  std::string getLocalizationFallbackString() override { return title; }
  void customize(BlendShapeCompleteUI& ui) override;
};

}  // namespace vandoly
