/*
 * Supplies the stairs colour; scanning, placing and resetting are inherited.
 */
#include "game/sidegames/StairsLevelGeneratorPlugin.h"

#include "engine/core/TypeRegistry.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<StairsLevelGeneratorPlugin, SingleTemplateLevelGeneratorPlugin> registration("StairsLevelGeneratorPlugin");

}  // namespace

// Without a legend this throws instead of matching some default colour.
engine::Color StairsLevelGeneratorPlugin::getColor(LevelGenerator::Context& context) const { return legend(context).stairsColor; }

}  // namespace vandoly
