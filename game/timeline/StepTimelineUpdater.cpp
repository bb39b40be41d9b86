/*
 * Advances a sequence's normalised playhead once a frame, at once or one frame later through a
 * routine. Tick turns the frame's delta into a new time and passes it to advanceTime, where a
 * derived updater decides what becomes of it. Touch events from the enclosing level's input
 * manager arrive in handleTouchToggled, which stores the finger state and can drive autoplay from
 * it.
 */
#include "game/timeline/StepTimelineUpdater.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/posing/InputManager.h"
#include "game/timeline/AnimationMetaData.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

Timeline* StepTimelineUpdater::timeline() const { return stepSequence ? stepSequence->timeline.get() : nullptr; }

float StepTimelineUpdater::sequenceDuration() const { return stepSequence ? stepSequence->getDuration() : 0.0f; }

void StepTimelineUpdater::onStart() {
  StepRunnerLevel* level = TransformUtils::findParent<StepRunnerLevel>(&transform(), true);
  inputManager_ = level ? level->inputManager.get() : nullptr;
  if (inputManager_) inputManager_->touchToggleListeners.add(this, &StepTimelineUpdater::handleTouchToggled);
}

void StepTimelineUpdater::onDestroy() {
  if (inputManager_) inputManager_->touchToggleListeners.remove(this, &StepTimelineUpdater::handleTouchToggled);
}

void StepTimelineUpdater::onUpdate() {
  // The delayed tick reads the pause state, autoplay and delta time when it runs, not when it is
  // queued here.
  if (requiredDelayedTick)
    startRoutine(doDelayedTick());
  else
    Tick();
}

engine::Routine StepTimelineUpdater::doDelayedTick() {
  co_await engine::nextFrame();
  Tick();
}

void StepTimelineUpdater::handleTouchToggled(bool b) {
  touchDown = b;
  if (autoplayWhenTouchDown) autoplay = b;
}

void StepTimelineUpdater::setAutoplayWhenTouchDown(bool b) {
  if (autoplayWhenTouchDown == b) return;
  autoplayWhenTouchDown = b;
  // Replays the last touch so that autoplay matches the finger at once. Switching the flag off
  // leaves autoplay, in this base handler, at its last value.
  handleTouchToggled(touchDown);
}

bool StepTimelineUpdater::hasDuration() {
  if (sequenceDuration() > 0.0f) return true;
  if (!zeroDurationReported_)
    engine::Log::error("StepTimelineUpdater on \"" + object().name() +
                       "\": the sequence has no duration, so its timeline does not move");
  zeroDurationReported_ = true;
  return false;
}

void StepTimelineUpdater::Tick() {
  if (GameManager::Instance && GameManager::Instance->paused) return;
  if (!shouldAutoplay()) return;
  Timeline* playhead = timeline();
  if (!playhead) return;
  if (!hasDuration()) return;
  const float d = sequenceDuration();
  const float dt = engine::Time::deltaTime();
  const float t = playhead->time;
  // Seconds become a share of the sequence: with a 4 s duration and timeScale 2, a 0.02 s frame
  // moves the playhead by 0.01.
  const float next = t + (backwards ? -dt : dt) * (1.0f / d * timeScale);
  // The new time may lie outside 0..1 here; Timeline::setTime does the wrapping or clamping.
  if (!engine::math::approximately(next, t)) advanceTime(next, next - t);
}

void StepTimelineUpdater::previewSteps(bool matchRecordSmoothing) {
  if (!stepSequence) return;
  engine::Sequence& chain = engine::Tweens::sequence();
  for (Step* step : stepSequence->chainFromFirstStep()) {
    // A step cut back by 0.25 with a 2 s duration plays from 0 to 0.75 in 1.5 s.
    const float end = 1.0f - step->cutBackTimeByTime;
    // The tween targets the step, so it never runs past the step's end.
    chain.append(engine::Tweens::value(0.0f, end, step->getDuration() * end, [step](float t) { step->setTime(t); })
                     .setEase(engine::Ease::Linear)
                     .setTarget(step));
    if (matchRecordSmoothing)
      if (AnimationMetaData* record = step->getAnimationMetaData(false)) record->smoothTimeScale = 1.0f / timeScale;
  }
}

}  // namespace vandoly
