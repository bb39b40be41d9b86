#pragma once
// Plays the guide-point impact haptic when activated (with fireOnce, only
// the first time).
#include "engine/core/Behaviour.h"

namespace vandoly {

class VibrateGuidePointImpact : public engine::Behaviour {
 public:
  bool vibrated = false;
  bool fireOnce = true;

  void onActivate() override;
};

}  // namespace vandoly
