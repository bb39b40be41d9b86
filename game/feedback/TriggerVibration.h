#pragma once
// One preset pulse on activation and on `vibrate`, on any device that can
// play it, whatever the player's haptics switches say.
#include "engine/core/Behaviour.h"
#include "engine/services/Haptics.h"

namespace vandoly {

class TriggerVibration : public engine::Behaviour {
 public:
  engine::HapticPreset type = engine::HapticPreset::Selection;

  void onActivate() override { vibrate(); }
  void vibrate();
};

}  // namespace vandoly
