#pragma once
// The legend of the layout textures: which colour stands for which piece.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace vandoly {

class LevelGeneratorColorConfig : public engine::Behaviour {
 public:
  std::vector<engine::Color> groundPlatforms;
  engine::Color crumblingColor;
  engine::Color finishRampColor;
  engine::Color carColor;
  engine::Color aiControlGuideColor;
  engine::Color collectibleStackColor;
  engine::Color redObstacleColor;
  engine::Color stairsColor;
  engine::Color dominosColor;
  engine::Color greenSpringPlatformColor;
  engine::Color blueBalancePlatformColor;
  engine::Color fanColor;
  engine::Color bridgeColor;
  engine::Color ringColor;

  // Listed: contained in the list, all four channels exactly equal.
  static bool listed(const engine::Color& color, const std::vector<engine::Color>& colors);
  // Exactly equal in all four channels.
  static bool exact(const engine::Color& a, const engine::Color& b);
};

}  // namespace vandoly
