/*
 * Turns connected pixel areas into platforms in two steps that share the shapes list. Scanning
 * fills an area from the pixel the scanner stands on, stores it and tags its cells; generating
 * moves each box to the car's origin, picks a template by colour and hands both to
 * generatePlatform. The list has to be emptied by reset between generations, or old shapes would
 * be placed again.
 */
#include "game/sidegames/PlatformLevelGeneratorPlugin.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

using P = PlatformLevelGeneratorPlugin;

const engine::TypeRegistration<P, LevelGeneratorPlugin> registration("PlatformLevelGeneratorPlugin", [](auto& t) {
  t.field("floatingPlatformTemplate", &P::floatingPlatformTemplate)
      .field("crumblingPlatformTemplate", &P::crumblingPlatformTemplate)
      .field("collectibleGeneratorTemplate", &P::collectibleGeneratorTemplate)
      .field("enableCrumbling", &P::enableCrumbling)
      .field("autoGenerateCollectibles", &P::autoGenerateCollectibles);
});

// The generator may have no colour legend set, but this plugin cannot tell its pixels without one;
// the throw stops the whole generation.
const LevelGeneratorColorConfig& legendOf(const LevelGenerator::Context& context) {
  if (!context.levelGenerator.colorConfig) throw LevelGenerationError("Level generator has no colour legend");
  return *context.levelGenerator.colorConfig;
}

}  // namespace

void P::handleScanningStep(LevelGenerator::Context& context) {
  const LevelGeneratorColorConfig& legend = legendOf(context);
  TextureColorScanner& scanner = *context.scanner;
  if (!LevelGeneratorColorConfig::listed(scanner.color(), legend.groundPlatforms) &&
      !(scanner.color() == legend.crumblingColor)) {
    return;
  }
  std::vector<IntVec2> cells;
  scanner.fill(cells);
  // Each shape has its own allocation because the tags set below keep its address, which must stay
  // valid as the list grows.
  auto& shape = *shapes.emplace_back(std::make_unique<LevelGenerator::ScannedShape>(std::move(cells), scanner.color()));
  engine::Log::info("Adding shapes: " + std::to_string(shapes.size()));
  for (const IntVec2& c : shape.points) scanner.tag(c.x, c.y, &shape);
}

void P::handleGeneratingStep(LevelGenerator::Context& context) {
  const LevelGeneratorColorConfig& legend = legendOf(context);
  const IntVec2 car = context.carPixel();
  engine::Log::info("Generating shapes: " + std::to_string(shapes.size()) + " Car offset: " + car.toString());
  std::vector<engine::Color> accepted = legend.groundPlatforms;
  accepted.push_back(legend.crumblingColor);
  for (const auto& shape : shapes) {
    if (!LevelGeneratorColorConfig::listed(shape->color, accepted)) continue;
    // Changes the stored box, so it must run once per scan; a second run would subtract the car
    // again. Car (10, 4) and centre (25, 8) give (15, 4), which toWorld turns into (0, 4, 15).
    shape->bounds.center -= engine::Vec3(static_cast<float>(car.x), static_cast<float>(car.y), 0.0f);
    const auto& platformTemplate = getPlatformTemplate(shape->color, context);
    shape->generatedSceneObject = generatePlatform(*shape, context.levelGenerator, shape->bounds, platformTemplate, context);
  }
}

const engine::Ref<engine::SceneObject>& P::getPlatformTemplate(const engine::Color& color,
                                                               LevelGenerator::Context& context) const {
  const LevelGeneratorColorConfig& legend = legendOf(context);
  // Ground is tested first, so a colour that is also the crumbling one gets the floating template.
  // The returned reference may be empty; generatePlatform rejects that.
  if (LevelGeneratorColorConfig::listed(color, legend.groundPlatforms)) return floatingPlatformTemplate;
  if (color == legend.crumblingColor) return enableCrumbling ? crumblingPlatformTemplate : floatingPlatformTemplate;
  throw LevelGenerationError("Unable to find platform prefab");
}

engine::SceneObject* P::generatePlatform(LevelGenerator::ScannedShape&, LevelGenerator& levelGenerator,
                                         const engine::Bounds& bounds, const engine::Ref<engine::SceneObject>& platformTemplate,
                                         LevelGenerator::Context& context) {
  if (!platformTemplate) throw LevelGenerationError("Unable to find platform prefab");
  engine::SceneObject* platform = levelGenerator.InstantiateTemplate(platformTemplate, context, true);
  // The shape then keeps a null generatedSceneObject, which readers of shapes have to expect.
  if (!platform) return nullptr;
  levelGenerator.place(*platform, LevelGenerator::toWorld(bounds.center), platformTemplate->transform().rotation());
  const engine::Vec3 scale = platformTemplate->transform().localScale();
  // The template keeps its own x scale, while height and length come from the box: 12 by 2 pixels
  // gives (scale.x, 2, 12). The result matches the box only for a template one unit high and long.
  platform->transform().setLocalScale({scale.x, bounds.size().y, bounds.size().x});
  if (autoGenerateCollectibles && collectibleGeneratorTemplate) {
    if (engine::SceneObject* stack = levelGenerator.InstantiateTemplate(collectibleGeneratorTemplate, context, true)) {
      // The middle of the box's upper edge, still car-relative: centre (15, 4) with height 2 gives
      // (15, 5), so the stack goes to world (0, 5, 15) before any bending.
      const engine::Vec3 top(bounds.center.x, bounds.max().y, 0.0f);
      levelGenerator.place(*stack, LevelGenerator::toWorld(top), collectibleGeneratorTemplate->transform().rotation());
    }
  }
  return platform;
}

}  // namespace vandoly
