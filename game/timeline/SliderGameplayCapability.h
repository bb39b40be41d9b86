#pragma once
// The gameplay capability of the slider steps; remote switch "sliders".
#include "game/timeline/GameplayCapability.h"

namespace vandoly {

class SliderGameplayCapability : public GameplayCapability {
 protected:
  FeatureFlag FeatureFlagsV2::*remoteSwitch() const override { return &FeatureFlagsV2::sliders; }
};

}  // namespace vandoly
