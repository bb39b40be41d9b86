#pragma once
// Tweens the main camera's background colour to `color` each time its object
// becomes active. A level root that carries an enabled one keeps the level's
// own colour instead of the game's default.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace vandoly {

class SetCameraColor : public engine::Behaviour {
 public:
  engine::Color color = engine::Color::black;
  float duration = 0.5f;  // seconds

  void onActivate() override;
};

}  // namespace vandoly
