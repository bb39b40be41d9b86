/*
 * Holds the colours a layout is read by and compares colours without any tolerance; listed tries
 * exact against the entries until one matches. A legend colour therefore has to be the very value
 * the scanner reads from the texture.
 */
#include "game/sidegames/LevelGeneratorColorConfig.h"

#include <algorithm>

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = LevelGeneratorColorConfig;

const engine::TypeRegistration<C, engine::Behaviour> registration("LevelGeneratorColorConfig", [](auto& t) {
  t.field("groundPlatforms", &C::groundPlatforms)
      .field("crumblingColor", &C::crumblingColor)
      .field("finishRampColor", &C::finishRampColor)
      .field("carColor", &C::carColor)
      .field("aiControlGuideColor", &C::aiControlGuideColor)
      .field("collectibleStackColor", &C::collectibleStackColor)
      .field("redObstacleColor", &C::redObstacleColor)
      .field("stairsColor", &C::stairsColor)
      .field("dominosColor", &C::dominosColor)
      .field("greenSpringPlatformColor", &C::greenSpringPlatformColor)
      .field("blueBalancePlatformColor", &C::blueBalancePlatformColor)
      .field("fanColor", &C::fanColor)
      .field("bridgeColor", &C::bridgeColor)
      .field("ringColor", &C::ringColor);
});

}  // namespace

// Compares the stored channel values directly: 0.5 against 0.501 differs, and so does the same
// red, green and blue with another alpha.
bool LevelGeneratorColorConfig::exact(const engine::Color& a, const engine::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// An empty list matches no colour.
bool LevelGeneratorColorConfig::listed(const engine::Color& color, const std::vector<engine::Color>& colors) {
  return std::any_of(colors.begin(), colors.end(), [&](const engine::Color& c) { return exact(color, c); });
}

}  // namespace vandoly
