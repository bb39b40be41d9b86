#pragma once
// A plugin that puts one instance of its template on every pixel of its
// colour (a near colour: red, green and blue each within 0.1).
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Types.h"
#include "game/common/IntVec2.h"
#include "game/sidegames/LevelGeneratorPlugin.h"

namespace engine {
class SceneObject;
}

namespace vandoly {

class LevelGeneratorColorConfig;

class SingleTemplateLevelGeneratorPlugin : public LevelGeneratorPlugin {
 public:
  engine::Ref<engine::SceneObject> templateObject;
  // x goes to world Z, y to world Y.
  engine::Vec2 offset{0.0f};
  // Every pixel of the colour, in scan order.
  std::vector<IntVec2> coordsInTexture;
  std::vector<engine::Ref<engine::SceneObject>> instances;

  IntVec2 coordInTexture() const { return coordsInTexture.front(); }
  engine::SceneObject* instance() const { return instances.front().get(); }
  engine::Vec3 getUntransformedWorldPosition(LevelGenerator::Context& context, size_t i) const;

  void handleScanningStep(LevelGenerator::Context& context) override;
  void handleGeneratingStep(LevelGenerator::Context& context) override;
  void reset() override;
  virtual engine::Color getColor(LevelGenerator::Context& context) const = 0;

 protected:
  // The name the generation log gives this plugin.
  virtual const char* className() const = 0;
  static const LevelGeneratorColorConfig& legend(const LevelGenerator::Context& context);
};

}  // namespace vandoly
