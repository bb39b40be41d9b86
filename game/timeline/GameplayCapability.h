#pragma once
// A gameplay mode on a step level's root, switched by a remote switch: when
// enabled, its updater's object is live and the updater drives the player.
// The level switches every capability off first, then lets each try.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/flow/FeatureFlagsV2.h"

namespace vandoly {

class StepRunnerLevel;
class StepTimelineUpdater;

class GameplayCapability : public engine::Behaviour {
 public:
  engine::Ref<StepTimelineUpdater> updater;  // what the capability brings into play

  // Its updater's object live or not; with b, the updater drives the player.
  virtual void setCapabilityEnabled(bool b);
  // Enables the capability when its remote switch is on.
  virtual void tryEnable();

 protected:
  virtual FeatureFlag FeatureFlagsV2::*remoteSwitch() const = 0;
  void setUpdaterObjectActive(bool b);
  // With b, the level's player is driven by this capability's updater.
  void claimPlayer(bool b);
  StepRunnerLevel* level() const;
};

}  // namespace vandoly
