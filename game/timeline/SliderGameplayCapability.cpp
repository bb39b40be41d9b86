/*
 * Switches the updater's object, then the slider step points found under the level, and last
 * claims or releases the player.
 */
#include "game/timeline/SliderGameplayCapability.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/SliderStepPoint.h"
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

void SliderGameplayCapability::setCapabilityEnabled(bool b) {
  setUpdaterObjectActive(b);
  if (StepRunnerLevel* owner = level()) {
    std::vector<SliderStepPoint*> points;
    TransformUtils::findAll<SliderStepPoint>(owner->transform(), points, kStepPointSearchDepth, true);
    // This switches the whole scene object, not the step point's own setActive, so no step is
    // started or ended directly here.
    for (SliderStepPoint* point : points) point->object().setActive(b);
  }
  claimPlayer(b);
}

}  // namespace vandoly
