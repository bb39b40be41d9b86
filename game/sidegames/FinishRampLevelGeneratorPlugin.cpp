/*
 * Runs the shared placement and then adjusts the first instance only. Without an orientation
 * transformer the ramp moves along the world axes; with one, its rotation and offset follow the
 * frame that the transformer gives at the ramp's point.
 */
#include "game/sidegames/FinishRampLevelGeneratorPlugin.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "game/common/OrientationTransformer.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<FinishRampLevelGeneratorPlugin, SingleTemplateLevelGeneratorPlugin> registration(
    "FinishRampLevelGeneratorPlugin");

}  // namespace

engine::Color FinishRampLevelGeneratorPlugin::getColor(LevelGenerator::Context& context) const {
  return legend(context).finishRampColor;
}

void FinishRampLevelGeneratorPlugin::handleGeneratingStep(LevelGenerator::Context& context) {
  SingleTemplateLevelGeneratorPlugin::handleGeneratingStep(context);
  if (instances.empty() || !instance()) return;
  engine::Transform& ramp = instance()->transform();
  OrientationTransformer* transformer = context.levelGenerator.orientationTransformer.get();
  if (!transformer) {
    // A ramp placed at (0, 1, 10) ends at (0, 0.75, 9.5).
    ramp.setPosition(ramp.position() + engine::Vec3(0.0f, -0.25f, -0.5f));
    return;
  }
  // The transformer is asked with the position from before its own mapping, whereas
  // ramp.position() is where the base step put the ramp.
  const engine::Vec3 p = getUntransformedWorldPosition(context, 0);
  // Starting from the template's rotation keeps the result independent of any rotation the
  // instance already has.
  ramp.setRotation(transformer->transformRotation(p, templateObject->transform().rotation()));
  const engine::Vec3 tangent = transformer->getTangent(p);
  const engine::Vec3 side = engine::math::cross(tangent, transformer->getNormal(p));
  ramp.setPosition(ramp.position() + side * -0.25f - tangent * 0.5f);
}

}  // namespace vandoly
