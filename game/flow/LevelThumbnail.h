#pragma once
// Marker on a level root: the picture the HUD shows as the level's thumbnail.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace vandoly {

class LevelThumbnail : public engine::Behaviour {
 public:
  std::string sprite;
  engine::Color color = engine::Color::white;
  engine::Color bgColor = engine::Color::white;
  float delayBeforeShowing = 0.0f;
};

}  // namespace vandoly
