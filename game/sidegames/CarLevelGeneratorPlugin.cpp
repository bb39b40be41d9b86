/*
 * Supplies the shared single-template generator with the legend's car colour, which decides the
 * pixels that receive an instance, and registers the plugin type.
 */
#include "game/sidegames/CarLevelGeneratorPlugin.h"

#include "engine/core/TypeRegistry.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CarLevelGeneratorPlugin, SingleTemplateLevelGeneratorPlugin> registration("CarLevelGeneratorPlugin");

}  // namespace

engine::Color CarLevelGeneratorPlugin::getColor(LevelGenerator::Context& context) const { return legend(context).carColor; }

}  // namespace vandoly
