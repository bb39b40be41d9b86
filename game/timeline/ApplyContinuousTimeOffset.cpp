/*
 * Gathers the step, its sequence's animator and timeline, and its record once on start, then works
 * from those references each frame. While the player's updater reports an active breakpoint, it
 * rewrites the record's time offset and poses the record again.
 */
#include "game/timeline/ApplyContinuousTimeOffset.h"

#include "engine/runtime/Time.h"
#include "game/common/TransformUtils.h"
#include "game/timeline/AnimationMetaData.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

void ApplyContinuousTimeOffset::onStart() {
  level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  step = TransformUtils::findParent<Step>(&transform(), true);
  if (!step) return;
  if (StepSequence* sequence = step->sequence.get()) {
    animator = sequence->getAnimator();
    timeline = sequence->timeline;
  }
  metaData = step->getAnimationMetaData(false);
}

void ApplyContinuousTimeOffset::onUpdate() {
  // The animator belongs to the whole sequence, so a step that is not the last updated one must
  // not pose it.
  if (!metaData || !animator || !timeline || timeline->lastUpdatedStep.get() != step.get()) return;
  StepTimelineUpdater* updater = level && level->player ? level->player->updater.get() : nullptr;
  if (!updater || !updater->isBreakpointActive() || metaData->duration <= 0.0f) return;
  // The offset is in clip lengths: for a 2 s clip, each second of game time adds 0.5.
  metaData->animationTimeOffset = engine::Time::time() / metaData->duration;
  // The step time stays at lastTime, so the clip moves on while the place on the path does not.
  metaData->setDebugTime(*animator, metaData->lastTime, true);
}

}  // namespace vandoly
