/*
 * Gathers straight runs of the spring colour during scanning and stretches one template over each
 * during generation. The scanner marks a run's cells as it collects them, so next() does not offer
 * them again.
 */
#include "game/sidegames/SpringPlatformLevelGeneratorPlugin.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

using S = SpringPlatformLevelGeneratorPlugin;

const engine::TypeRegistration<S, LevelGeneratorPlugin> registration("SpringPlatformLevelGeneratorPlugin", [](auto& t) {
  t.field("templateObject", &S::templateObject);
});

}  // namespace

void S::handleScanningStep(LevelGenerator::Context& context) {
  TextureColorScanner& scanner = *context.scanner;
  const auto& legend = context.levelGenerator.colorConfig;
  if (!legend || !(scanner.color() == legend->greenSpringPlatformColor)) return;
  std::vector<IntVec2> cells;
  scanner.fillLine(cells);
  auto& shape = *shapes.emplace_back(std::make_unique<LevelGenerator::ScannedShape>(std::move(cells), scanner.color()));
  // The scanner keeps raw pointers to the shape. Holding shapes by unique_ptr keeps them valid as
  // the vector grows, but not past reset().
  for (const IntVec2& c : shape.points) scanner.tag(c.x, c.y, &shape);
}

void S::handleGeneratingStep(LevelGenerator::Context& context) {
  const IntVec2 car = context.carPixel();
  for (const auto& shape : shapes) {
    engine::Bounds& box = shape->bounds;
    // Shifts the stored box itself, so generating must run once per scan.
    box.center -= engine::Vec3(static_cast<float>(car.x), static_cast<float>(car.y), 0.0f);
    engine::SceneObject* spring = context.levelGenerator.InstantiateTemplate(templateObject, context, true);
    if (!spring) continue;
    spring->transform().setPosition(LevelGenerator::toWorld(box.center));
    engine::Vec3 scale = spring->transform().localScale();
    // Cells 4 to 6 give a width of 3.
    scale.x = box.size().x;
    spring->transform().setLocalScale(scale);
  }
}

}  // namespace vandoly
