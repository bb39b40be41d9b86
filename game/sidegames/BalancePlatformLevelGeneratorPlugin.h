#pragma once
// Places balance platforms, one on every pixel of the legend's colour for them.
#include "game/sidegames/SingleTemplateLevelGeneratorPlugin.h"

namespace vandoly {

class BalancePlatformLevelGeneratorPlugin : public SingleTemplateLevelGeneratorPlugin {
 public:
  engine::Color getColor(LevelGenerator::Context& context) const override;

 protected:
  const char* className() const override { return "BalancePlatformLevelGeneratorPlugin"; }
};

}  // namespace vandoly
