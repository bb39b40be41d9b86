#pragma once
// Collectible stacks: every pixel of the collectible colour must stand on a
// platform; its stack stands on that platform's top, above the pixel.
#include <vector>

#include "engine/core/Ref.h"
#include "game/common/IntVec2.h"
#include "game/sidegames/LevelGeneratorPlugin.h"

namespace engine {
class SceneObject;
}

namespace vandoly {

class CollectibleLevelGeneratorPlugin : public LevelGeneratorPlugin {
 public:
  std::vector<IntVec2> collectibles;
  std::vector<engine::Ref<engine::SceneObject>> instances;
  engine::Ref<engine::SceneObject> collectibleGeneratorTemplate;

  void handleScanningStep(LevelGenerator::Context& context) override;
  void handleGeneratingStep(LevelGenerator::Context& context) override;
  void reset() override {
    collectibles.clear();
    instances.clear();
  }
};

}  // namespace vandoly
