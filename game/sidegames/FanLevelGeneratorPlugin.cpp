/*
 * Supplies the shared single-template generator with the legend's fan colour, which decides the
 * pixels that receive an instance, and registers the plugin type.
 */
#include "game/sidegames/FanLevelGeneratorPlugin.h"

#include "engine/core/TypeRegistry.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<FanLevelGeneratorPlugin, SingleTemplateLevelGeneratorPlugin> registration("FanLevelGeneratorPlugin");

}  // namespace

engine::Color FanLevelGeneratorPlugin::getColor(LevelGenerator::Context& context) const { return legend(context).fanColor; }

}  // namespace vandoly
