#pragma once
// The car: one instance on every car pixel; its first pixel is the
// layout's origin.
#include "game/sidegames/SingleTemplateLevelGeneratorPlugin.h"

namespace vandoly {

class CarLevelGeneratorPlugin : public SingleTemplateLevelGeneratorPlugin {
 public:
  engine::Color getColor(LevelGenerator::Context& context) const override;

 protected:
  const char* className() const override { return "CarLevelGeneratorPlugin"; }
};

}  // namespace vandoly
