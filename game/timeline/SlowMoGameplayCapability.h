#pragma once
// The gameplay capability of the slow-motion mode; remote switch "slowMo".
#include "game/timeline/GameplayCapability.h"

namespace vandoly {

class SlowMoGameplayCapability : public GameplayCapability {
 protected:
  FeatureFlag FeatureFlagsV2::*remoteSwitch() const override { return &FeatureFlagsV2::slowMo; }
};

}  // namespace vandoly
