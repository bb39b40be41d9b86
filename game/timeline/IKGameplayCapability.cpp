#include "game/timeline/IKGameplayCapability.h"

#include "game/timeline/RemoteSwitch.h"

namespace vandoly {

void IKGameplayCapability::setCapabilityEnabled(bool b) {
  // With the slow-motion mode on, the IK updater stays as the level left it.
  if (!isRemoteSwitchOn(&FeatureFlagsV2::slowMo)) setUpdaterObjectActive(b);
  claimPlayer(b);
}

}  // namespace vandoly
