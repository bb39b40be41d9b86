#pragma once
// A component on a level root that dresses the level-complete screen for
// that level; the screen calls `customize` as it starts, when the component
// is enabled.
#include "game/ui/LocalizedStringComponent.h"

namespace vandoly {

class BlendShapeCompleteUI;

class CompletionUICustomization : public LocalizedStringComponent {
 public:
  std::string getLocalizationFallbackString() override { return {}; }
  virtual void customize(BlendShapeCompleteUI& /*ui*/) {}
};

}  // namespace vandoly
