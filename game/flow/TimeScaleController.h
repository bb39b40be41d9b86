#pragma once
// A decaying time-scale booster: each boost (addTimeScale) raises the game's
// time scale, which falls back towards `minTimeScale` by 60 / `cooldownDuration`
// per second, clamped to [minTimeScale, maxTimeScale]. While active it owns
// the global time scale; it gives back 1 when deactivated.
#include "engine/core/Behaviour.h"

namespace vandoly {

class TimeScaleController : public engine::Behaviour {
 public:
  float maxTimeScale = 2.0f;
  float minTimeScale = 1.0f;
  float cooldownDuration = 2.0f;
  float timeScale = 0.0f;  // run time

  void onUpdate() override;
  void onDeactivate() override;
  void addTimeScale(float timeScaleDelta);
};

}  // namespace vandoly
