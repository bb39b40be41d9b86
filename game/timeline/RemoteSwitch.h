#pragma once
// Reads one remote-configurable switch at the moment of use; a scene without
// the switch registry reads every switch as off.
#include "game/flow/FeatureFlagsV2.h"

namespace vandoly {

inline bool isRemoteSwitchOn(FeatureFlag FeatureFlagsV2::*flag) {
  const FeatureFlagsV2* flags = FeatureFlagsV2::Instance.get();
  return flags && (flags->*flag).enabled();
}

}  // namespace vandoly
