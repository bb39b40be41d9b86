#pragma once
// Switches the scene's fog on with `color` and `density` while active.
// Deactivated with `restoreOnDisable`, it switches fog off (even when fog was
// on before) and puts the earlier colour and density back.
#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"

namespace vandoly {

class EnableFog : public engine::Behaviour {
 public:
  engine::Color color{0.5f, 0.5f, 0.5f, 1.0f};
  float density = 0.01f;
  bool restoreOnDisable = true;
  engine::Color originalColor{0.5f, 0.5f, 0.5f, 1.0f};
  float originalDensity = 0.01f;

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
