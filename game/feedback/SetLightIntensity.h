#pragma once
// Tweens a light's intensity to `intensity` each time it becomes active.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Light.h"

namespace vandoly {

class SetLightIntensity : public engine::Behaviour {
 public:
  float intensity = 1.0f;
  float duration = 0.0f;  // seconds
  engine::Ref<engine::Light> light;

  void onActivate() override;
};

}  // namespace vandoly
