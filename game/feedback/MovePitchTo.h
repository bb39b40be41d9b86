#pragma once
// Tilts the main rig to targetPitch over `duration` seconds each time it
// becomes active; deactivation stops the tween where it stands.
#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace vandoly {

class MovePitchTo : public engine::Behaviour {
 public:
  float targetPitch = 0.0f;  // degrees
  float duration = 0.0f;     // seconds
  engine::Ease ease = engine::Ease::Unset;
  engine::TweenHandle tween;

  void onActivate() override;
  void onDeactivate() override { tween.kill(); }
};

}  // namespace vandoly
