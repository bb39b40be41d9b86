/*
 * Collects the pixels that match the subclass's colour while the texture is scanned, then places
 * one template instance for each during generation. Scanning has to finish first, and reset has to
 * come before another scan, because both lists only grow in between.
 */
#include "game/sidegames/SingleTemplateLevelGeneratorPlugin.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/feedback/ColorUtils.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

using S = SingleTemplateLevelGeneratorPlugin;

const engine::TypeRegistration<S, LevelGeneratorPlugin> registration("SingleTemplateLevelGeneratorPlugin", [](auto& t) {
  t.field("templateObject", &S::templateObject).field("offset", &S::offset);
});

}  // namespace

// Throws rather than returning a fallback, so a subclass may use the result unchecked.
const LevelGeneratorColorConfig& S::legend(const LevelGenerator::Context& context) {
  if (!context.levelGenerator.colorConfig) throw LevelGenerationError("Level generator has no colour legend");
  return *context.levelGenerator.colorConfig;
}

// Measured from the car's pixel, which thus becomes the origin before `offset` is added.
engine::Vec3 S::getUntransformedWorldPosition(LevelGenerator::Context& context, size_t i) const {
  return (coordsInTexture.at(i) - context.carPixel()).toV3zy() + engine::Vec3(0.0f, offset.y, offset.x);
}

void S::handleScanningStep(LevelGenerator::Context& context) {
  if (ColorUtils::equalRgb(context.scanner->color(), getColor(context))) coordsInTexture.push_back(context.scanner->coord());
}

void S::handleGeneratingStep(LevelGenerator::Context& context) {
  if (!templateObject) {
    engine::Log::info("Prefab undefined");
    return;
  }
  for (size_t i = 0; i < coordsInTexture.size(); ++i) {
    engine::SceneObject* instance = context.levelGenerator.InstantiateTemplate(templateObject, context, true);
    // One failed instance ends the whole step, so instances[i] still belongs to coordsInTexture[i]
    // after a single run.
    if (!instance) return;
    context.levelGenerator.place(*instance, getUntransformedWorldPosition(context, i),
                                 templateObject->transform().rotation());
    engine::Log::info("Generating instance at " + LevelGenerator::text(instance->transform().position()) + " for " +
                      className());
    instances.push_back(instance);
  }
}

void S::reset() {
  coordsInTexture.clear();
  instances.clear();
}

}  // namespace vandoly
