/*
 * Supplies the legend's ring colour to the single-template base class, which does the generating
 * work itself.
 */
#include "game/sidegames/RingLevelGeneratorPlugin.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<RingLevelGeneratorPlugin, SingleTemplateLevelGeneratorPlugin> registration(
    "RingLevelGeneratorPlugin");

}  // namespace

engine::Color RingLevelGeneratorPlugin::getColor(LevelGenerator::Context& context) const {
  return legend(context).ringColor;
}

// The override adds only a log line; without the call to the base class the generating step would
// do nothing for rings.
void RingLevelGeneratorPlugin::handleGeneratingStep(LevelGenerator::Context& context) {
  engine::Log::info("Generating ring");
  SingleTemplateLevelGeneratorPlugin::handleGeneratingStep(context);
}

}  // namespace vandoly
