#pragma once
// The drag-haptics tuning is process-wide: tests that change it put it back
// to its start-up values.
#include "game/feedback/HapticsConstants.h"

namespace vandoly::testing {

inline void resetHapticsConstants() {
  HapticsConstants::hapticIntensityScale = 0.0f;
  HapticsConstants::hapticSharpnessScale = 0.0f;
  HapticsConstants::hapticIntensityRangeScale = 0.0f;
  HapticsConstants::hapticSharpnessRangeScale = 0.0f;
  HapticsConstants::hapticProgressChangeDelta = 0.0f;
  HapticsConstants::hapticMaxProgressBacklog = -1.0f;
}

}  // namespace vandoly::testing
