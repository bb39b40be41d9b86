#pragma once
// Places fans, one on every pixel of the legend's colour for them.
#include "game/sidegames/SingleTemplateLevelGeneratorPlugin.h"

namespace vandoly {

class FanLevelGeneratorPlugin : public SingleTemplateLevelGeneratorPlugin {
 public:
  engine::Color getColor(LevelGenerator::Context& context) const override;

 protected:
  const char* className() const override { return "FanLevelGeneratorPlugin"; }
};

}  // namespace vandoly
