/*
 * Maps a provider's remaining fraction to the trigger's in-range state.
 */
#include "game/timeline/ProgressProviderTrigger.h"

namespace vandoly {

void ProgressProviderTrigger::onUpdate() {
  if (!progressProvider) return;
  const float p = progressProvider->getProgress();
  if (p == lastFrameGuideProgress) return;
  lastFrameGuideProgress = p;
  const float completion = 1.0f - p;
  // Start 0.2, range 0.3: value 0.7 means completion 0.3, inside.
  const bool inside = progress <= completion && completion < progress + progressRange;
  setInRange(inside != reverse);
}

}  // namespace vandoly
