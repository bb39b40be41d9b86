#pragma once
// Turns layout textures into level geometry at authoring time. Each texture
// is a layer; every plugin of a layer sees each pixel the scanner returns
// (the scanning step), then places instances of its templates (the
// generating step). Every layer is scanned before any is generated, and a
// layer's plugins run by priorityOrder. Positions are relative to the car:
// the first car pixel is the layout's origin, texture (x, y) maps to world
// (0, y - cy, x - cx), optionally bent by the orientation transformer.
// Instances go under this object; a new generation first removes those of
// the last one.
//
// Errors stop the generation with one logged message: "Plugin not found",
// "Car pixel not found", "Unable to find platform prefab", "Cannot
// recognize red obstacle's ground", "Could not identify platform for a
// collectible".
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Bounds.h"
#include "engine/math/Types.h"
#include "game/common/Generator.h"
#include "game/sidegames/ScannedShape.h"
#include "game/sidegames/TextureColorScanner.h"

namespace engine {
class SceneObject;
class Texture2D;
}  // namespace engine

namespace vandoly {

class LevelGeneratorColorConfig;
class LevelGeneratorPlugin;
class OrientationTransformer;
class CarLevelGeneratorPlugin;

// A generation error; its message is logged as it is.
class LevelGenerationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LevelGenerator : public Generator {
 public:
  using ScannedShape = vandoly::ScannedShape;

  class Context {
   public:
    Context(LevelGenerator& levelGenerator, std::unique_ptr<TextureColorScanner> scanner, Context* previousContext);

    Context* previousLayerContext;
    LevelGenerator& levelGenerator;
    std::unique_ptr<TextureColorScanner> scanner;
    std::vector<LevelGeneratorPlugin*> plugins;

    // The first plugin that is a T, this layer's then the layers' before.
    template <typename T>
    T& getPlugin() const {
      for (const Context* c = this; c; c = c->previousLayerContext)
        for (LevelGeneratorPlugin* p : c->plugins)
          if (auto* t = dynamic_cast<T*>(p)) return *t;
      throw LevelGenerationError("Plugin not found");
    }
    // The car pixel: the layout's origin.
    IntVec2 carPixel() const;
  };

  std::vector<engine::Ref<engine::Texture2D>> textures;
  std::vector<engine::Ref<LevelGeneratorPlugin>> plugins;
  std::string generatedObjectTag = "LevelGenerator";
  engine::Ref<LevelGeneratorColorConfig> colorConfig;
  engine::Ref<OrientationTransformer> orientationTransformer;

  // Editor only; logs an error when the game is not in the level editor.
  void generate() override;
  void clearGenerated() override;

  // A tagged copy of the template under this object; none while the game plays.
  engine::SceneObject* InstantiateTemplate(const engine::Ref<engine::SceneObject>& templateObject, Context& context,
                                           bool shouldTag);
  // World position and rotation of an instance from its untransformed
  // position, through the orientation transformer when there is one.
  void place(engine::SceneObject& instance, const engine::Vec3& position, const engine::Quat& rotation) const;
  // (0, y, x) of a car-relative texture-space point.
  static engine::Vec3 toWorld(const engine::Vec3& textureSpace) { return {0.0f, textureSpace.y, textureSpace.x}; }

  static std::string text(const engine::Vec3& v);
  static std::string text(const engine::Bounds& b);

 private:
  void run();
};

}  // namespace vandoly
