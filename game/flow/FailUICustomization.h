#pragma once
// A component on a level root that dresses the game-over screen for that
// level; the screen calls `customize` as it starts.
#include "game/ui/LocalizedStringComponent.h"

namespace vandoly {

class BlendShapeGameOverUI;

class FailUICustomization : public LocalizedStringComponent {
 public:
  std::string getLocalizationFallbackString() override { return {}; }
  virtual void customize(BlendShapeGameOverUI& /*ui*/) {}
};

}  // namespace vandoly
