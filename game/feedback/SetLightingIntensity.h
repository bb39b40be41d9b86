#pragma once
// Sets the scene's ambient intensity from its start; deactivated (once, after
// a start) it puts the earlier intensity back when `restoreOnDisable`.
#include "engine/core/Behaviour.h"

namespace vandoly {

class SetLightingIntensity : public engine::Behaviour {
 public:
  float intensity = 1.0f;
  bool restoreOnDisable = true;
  float originalIntensity = 1.0f;
  bool wasSet = false;

  void onStart() override;
  void onDeactivate() override;
};

}  // namespace vandoly
