#pragma once
// The gameplay capability of the IK steps: the player's timeline stops at the step points; remote switch "ik".
#include "game/timeline/GameplayCapability.h"

namespace vandoly {

class IKGameplayCapability : public GameplayCapability {
 public:
  void setCapabilityEnabled(bool b) override;

 protected:
  FeatureFlag FeatureFlagsV2::*remoteSwitch() const override { return &FeatureFlagsV2::ik; }
};

}  // namespace vandoly
