#pragma once
// Red obstacles, after the platforms: a one-column bar between a ground
// platform and a platform on its right becomes a leaning board from the
// ground's top to the other's; a wider area a row of stair cylinders at its
// lower right corner; a single pixel a cylinder half a unit below its
// centre. A one-column bar with nothing on its right makes nothing. Every
// obstacle needs a platform under it.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/sidegames/LevelGeneratorPlugin.h"

namespace engine {
class SceneObject;
}

namespace vandoly {

class RedObstacleLevelGeneratorPlugin : public LevelGeneratorPlugin {
 public:
  engine::Ref<engine::SceneObject> leaningObstacleTemplate;
  engine::Ref<engine::SceneObject> cylinderObstacelTemplate;
  engine::Ref<engine::SceneObject> stairCylindersObstacelTemplate;
  std::vector<std::unique_ptr<LevelGenerator::ScannedShape>> shapes;

  void handleScanningStep(LevelGenerator::Context& context) override;
  void handleGeneratingStep(LevelGenerator::Context& context) override;
  void reset() override { shapes.clear(); }

 private:
  void generateLeaning(const LevelGenerator::ScannedShape& ground, const LevelGenerator::ScannedShape& side,
                       LevelGenerator::Context& context);
};

}  // namespace vandoly
