#pragma once
// Guide volumes for the computer-driven car: each shape of the guide colour
// becomes its template stretched over the shape's box.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/sidegames/LevelGeneratorPlugin.h"

namespace engine {
class SceneObject;
}

namespace vandoly {

class CarControlGuideLevelGeneratorPlugin : public LevelGeneratorPlugin {
 public:
  engine::Ref<engine::SceneObject> templateObject;
  std::vector<std::unique_ptr<LevelGenerator::ScannedShape>> shapes;

  void handleScanningStep(LevelGenerator::Context& context) override;
  void handleGeneratingStep(LevelGenerator::Context& context) override;
  void reset() override { shapes.clear(); }
};

}  // namespace vandoly
