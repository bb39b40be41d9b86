#pragma once
// The picture the HUD shows for its level: a sprite in a colour on a
// background, after the title when delayBeforeShowing is above zero.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace vandoly {

class LevelThumbnail : public engine::Behaviour {
 public:
  std::string sprite;  // by name
  engine::Color color = engine::Color::white;
  engine::Color bgColor = engine::Color::white;  // white keeps the HUD's own background
  float delayBeforeShowing = 0.0f;               // seconds the title shows first
};

}  // namespace vandoly
