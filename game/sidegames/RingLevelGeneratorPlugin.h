#pragma once
// Places rings, one on every pixel of the legend's ring colour.
#include "game/sidegames/SingleTemplateLevelGeneratorPlugin.h"

namespace vandoly {

class RingLevelGeneratorPlugin : public SingleTemplateLevelGeneratorPlugin {
 public:
  engine::Color getColor(LevelGenerator::Context& context) const override;
  void handleGeneratingStep(LevelGenerator::Context& context) override;

 protected:
  const char* className() const override { return "RingLevelGeneratorPlugin"; }
};

}  // namespace vandoly
