#pragma once
// Ground and crumbling platforms: each connected shape of a ground colour
// (listed exactly) or the crumbling colour becomes one platform, its
// template set at the shape's car-relative box (centre, and the box's
// height and length as scale). Shape cells are tagged with their shape, so
// later plugins can ask what lies below or beside a pixel.
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "game/sidegames/LevelGeneratorPlugin.h"

namespace engine {
class SceneObject;
}

namespace vandoly {

class PlatformLevelGeneratorPlugin : public LevelGeneratorPlugin {
 public:
  engine::Ref<engine::SceneObject> floatingPlatformTemplate;
  engine::Ref<engine::SceneObject> crumblingPlatformTemplate;
  // Put on top of every platform when autoGenerateCollectibles is set.
  engine::Ref<engine::SceneObject> collectibleGeneratorTemplate;
  // Off: crumbling shapes get the floating template.
  bool enableCrumbling = true;
  bool autoGenerateCollectibles = false;
  std::vector<std::unique_ptr<LevelGenerator::ScannedShape>> shapes;

  void handleScanningStep(LevelGenerator::Context& context) override;
  void handleGeneratingStep(LevelGenerator::Context& context) override;
  void reset() override { shapes.clear(); }

  // Throws "Unable to find platform prefab" for a colour of neither kind.
  const engine::Ref<engine::SceneObject>& getPlatformTemplate(const engine::Color& color,
                                                              LevelGenerator::Context& context) const;
  // None while the game plays.
  engine::SceneObject* generatePlatform(LevelGenerator::ScannedShape& shape, LevelGenerator& levelGenerator,
                                        const engine::Bounds& bounds, const engine::Ref<engine::SceneObject>& platformTemplate,
                                        LevelGenerator::Context& context);
};

}  // namespace vandoly
