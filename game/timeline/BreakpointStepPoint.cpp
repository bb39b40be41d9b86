/*
 * Holds the defaults for whether the player may be killed at this point and for forcing the point
 * off.
 */
#include "game/timeline/BreakpointStepPoint.h"

#include "game/timeline/RemoteSwitch.h"

namespace vandoly {

bool BreakpointStepPoint::canKill() {
  // With this switch on, an inactive point forbids killing whatever allowKilling says.
  if (isRemoteSwitchOn(&FeatureFlagsV2::dontDieWithoutBreakpoint) && !active) return false;
  return allowKilling;
}

void BreakpointStepPoint::forceDeactivate() {
  // The flag is set first so that an overriding reset already sees the point as forced off.
  shouldForceDeactivate = true;
  reset();
}

}  // namespace vandoly
