#pragma once
// The gameplay capability of the slider steps; remote switch "sliders". It
// switches the level's slider step points on or off with its updater.
#include "game/timeline/GameplayCapability.h"

namespace vandoly {

class SliderGameplayCapability : public GameplayCapability {
 public:
  static constexpr int kStepPointSearchDepth = 10;

  void setCapabilityEnabled(bool b) override;

 protected:
  FeatureFlag FeatureFlagsV2::*remoteSwitch() const override { return &FeatureFlagsV2::sliders; }
};

}  // namespace vandoly
