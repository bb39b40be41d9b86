#pragma once
// Places dominoes on every pixel of the legend's domino colour and gives
// them the materials of `dominoMaterials` in turn.
#include <vector>

#include "engine/render/Material.h"
#include "game/sidegames/SingleTemplateLevelGeneratorPlugin.h"

namespace vandoly {

class DominoLevelGeneratorPlugin : public SingleTemplateLevelGeneratorPlugin {
 public:
  std::vector<engine::Ref<engine::Material>> dominoMaterials;

  engine::Color getColor(LevelGenerator::Context& context) const override;
  // Without materials the dominoes keep their template's, with an error.
  void handleGeneratingStep(LevelGenerator::Context& context) override;

 protected:
  const char* className() const override { return "DominoLevelGeneratorPlugin"; }
};

}  // namespace vandoly
