/*
 * Collects collectible pixels during the scan, then turns each into a stack placed relative to the
 * car's pixel. The generating step first finds a platform for every pixel and only afterwards
 * creates objects, so a bad layout fails before any stack exists. It depends on the platform
 * shapes having been tagged in the scanner by then.
 */
#include "game/sidegames/CollectibleLevelGeneratorPlugin.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/services/Application.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

using C = CollectibleLevelGeneratorPlugin;

const engine::TypeRegistration<C, LevelGeneratorPlugin> registration("CollectibleLevelGeneratorPlugin", [](auto& t) {
  t.field("collectibleGeneratorTemplate", &C::collectibleGeneratorTemplate);
});

}  // namespace

void C::handleScanningStep(LevelGenerator::Context& context) {
  // Without a legend nothing is collected, and the generating step then has no pixels to place.
  const auto& legend = context.levelGenerator.colorConfig;
  if (legend && context.scanner->color() == legend->collectibleStackColor) collectibles.push_back(context.scanner->coord());
}

void C::handleGeneratingStep(LevelGenerator::Context& context) {
  engine::Log::info("Generating collectibles: " + std::to_string(collectibles.size()));
  std::vector<const ScannedShape*> platforms;
  for (const IntVec2& pixel : collectibles) {
    // The tag is looked up one pixel below the collectible; an untagged pixel there aborts
    // generation.
    const ScannedShape* platform = context.scanner->getTag(pixel.x, pixel.y - 1);
    if (!platform) throw LevelGenerationError("Could not identify platform for a collectible");
    // Each pixel adds one platform or throws, so platforms[i] belongs to collectibles[i] in the
    // loop below.
    platforms.push_back(platform);
  }
  // This comes after the platform check, so a misplaced pixel is reported even in play mode or
  // without a template.
  if (engine::Application::isPlaying() || !collectibleGeneratorTemplate) return;
  const IntVec2 car = context.carPixel();
  for (size_t i = 0; i < collectibles.size(); ++i) {
    engine::SceneObject* stack = context.levelGenerator.InstantiateTemplate(collectibleGeneratorTemplate, context, true);
    if (!stack) continue;
    // Height comes from the platform, not the pixel: with a highest cell bound of 4 and the car at
    // y 1, top is 3.5.
    const float top = ScannedShape::cellBounds(platforms[i]->points).max().y + 0.5f - static_cast<float>(car.y);
    const engine::Vec3 onTop(static_cast<float>(collectibles[i].x - car.x), top, 0.0f);
    context.levelGenerator.place(*stack, LevelGenerator::toWorld(onTop), collectibleGeneratorTemplate->transform().rotation());
    instances.push_back(stack);
  }
}

}  // namespace vandoly
