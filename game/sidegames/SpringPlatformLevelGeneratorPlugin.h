#pragma once
// Spring platforms: each straight run of the spring colour becomes its
// template stretched along the run.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/sidegames/LevelGeneratorPlugin.h"

namespace engine {
class SceneObject;
}

namespace vandoly {

class SpringPlatformLevelGeneratorPlugin : public LevelGeneratorPlugin {
 public:
  engine::Ref<engine::SceneObject> templateObject;
  std::vector<std::unique_ptr<LevelGenerator::ScannedShape>> shapes;

  void handleScanningStep(LevelGenerator::Context& context) override;
  void handleGeneratingStep(LevelGenerator::Context& context) override;
  void reset() override { shapes.clear(); }
};

}  // namespace vandoly
