/*
 * Tells the shared single-template generator which pixel colour to place on, reading it from the
 * context's legend on each call instead of storing it.
 */
#include "game/sidegames/BalancePlatformLevelGeneratorPlugin.h"

#include "engine/core/TypeRegistry.h"
#include "game/sidegames/LevelGeneratorColorConfig.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<BalancePlatformLevelGeneratorPlugin, SingleTemplateLevelGeneratorPlugin> registration("BalancePlatformLevelGeneratorPlugin");

}  // namespace

engine::Color BalancePlatformLevelGeneratorPlugin::getColor(LevelGenerator::Context& context) const { return legend(context).blueBalancePlatformColor; }

}  // namespace vandoly
