#pragma once
// Places the finish ramp on the legend's finish colour, its first instance
// set a quarter unit down and half a unit back from the pixel.
#include "game/sidegames/SingleTemplateLevelGeneratorPlugin.h"

namespace vandoly {

class FinishRampLevelGeneratorPlugin : public SingleTemplateLevelGeneratorPlugin {
 public:
  engine::Color getColor(LevelGenerator::Context& context) const override;
  void handleGeneratingStep(LevelGenerator::Context& context) override;

 protected:
  const char* className() const override { return "FinishRampLevelGeneratorPlugin"; }
};

}  // namespace vandoly
