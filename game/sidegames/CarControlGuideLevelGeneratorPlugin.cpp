/*
 * Works in two steps joined by the `shapes` list: scanning stores each filled area of the guide
 * colour as a shape, and generating places one template per shape, scaled to the shape's bounding
 * box. Scanning therefore has to come first.
 */
#include "game/sidegames/CarControlGuideLevelGeneratorPlugin.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

using C = CarControlGuideLevelGeneratorPlugin;

const engine::TypeRegistration<C, LevelGeneratorPlugin> registration("CarControlGuideLevelGeneratorPlugin", [](auto& t) {
  t.field("templateObject", &C::templateObject);
});

}  // namespace

void C::handleScanningStep(LevelGenerator::Context& context) {
  TextureColorScanner& scanner = *context.scanner;
  const auto& legend = context.levelGenerator.colorConfig;
  // Without a legend there is no colour to match, so nothing is collected.
  if (!legend || !(scanner.color() == legend->aiControlGuideColor)) return;
  std::vector<IntVec2> cells;
  scanner.fill(cells);
  shapes.push_back(std::make_unique<LevelGenerator::ScannedShape>(std::move(cells), scanner.color()));
}

void C::handleGeneratingStep(LevelGenerator::Context& context) {
  const IntVec2 car = context.carPixel();
  for (const auto& shape : shapes) {
    engine::Bounds& box = shape->bounds;
    // Makes the position relative to the car: a centre of (12, 30) with the car at (10, 5) becomes
    // (2, 25). The stored box itself is shifted, so a shape should pass through here only once.
    box.center -= engine::Vec3(static_cast<float>(car.x), static_cast<float>(car.y), 0.0f);
    engine::SceneObject* guide = context.levelGenerator.InstantiateTemplate(templateObject, context, true);
    if (!guide) continue;
    context.levelGenerator.place(*guide, LevelGenerator::toWorld(box.center), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine::Vec3 scale = guide->transform().localScale();
    // Image height goes to local y and image width to local z, while x keeps the template's scale.
    // A box 3 wide and 8 high gives y = 8 and z = 3.
    scale.y = box.size().y;
    scale.z = box.size().x;
    guide->transform().setLocalScale(scale);
  }
}

}  // namespace vandoly
