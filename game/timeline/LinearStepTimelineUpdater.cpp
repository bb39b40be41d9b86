/*
 * Moves the player's timeline frame by frame and decides when it runs slowly or is handed to a
 * step point. advanceTime first refreshes the updater's own time scale, then lets a held
 * breakpoint drive the frame, or looks for a point to activate, and moves the playhead itself when
 * there is none. Touches, forced advances and released points leave their mark in shared state
 * such as touchDown and lastBreakpointAdvancedTime, which the next refresh reads. The own
 * timeScale is tweened apart from the game-wide scale, which is slowed after a hit.
 */
#include "game/timeline/LinearStepTimelineUpdater.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "game/common/TransformUtils.h"
#include "game/feedback/CameraMultiTarget.h"
#include "game/feedback/SlowMoEffect.h"
#include "game/timeline/BreakpointStepPoint.h"
#include "game/timeline/DraggableStepPoint.h"
#include "game/timeline/RemoteSwitch.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/Timeline.h"

namespace vandoly {

using engine::Time;

void LinearStepTimelineUpdater::onStart() {
  StepTimelineUpdater::onStart();
  // The switch is copied here and advanceTime reads the copy, so flipping it later does not change
  // a running updater.
  stopOnBreakpoints = isRemoteSwitchOn(&FeatureFlagsV2::ik);
  object().addComponent<SlowMoEffect>();
  if (engine::Camera* camera = engine::Camera::main()) cameraMultiTarget = camera->getComponent<CameraMultiTarget>();
  if (cameraMultiTarget) cameraMultiTarget->MinMoveSmoothTime = 0.0f;
}

bool LinearStepTimelineUpdater::shouldAutoplay() {
  if (autoplay) return true;
  const Timeline* playhead = timeline();
  // With an introDuration of 2, a playhead at 1.9 s still autoplays; at 2 s the answer depends on
  // autoplay alone.
  return introDuration > 0.0f && playhead && playhead->getGlobalTime() < introDuration;
}

void LinearStepTimelineUpdater::handleTouchToggled(bool b) {
  touchDown = b;
  if (!autoplayWhenTouchDown) return;
  // The first touch starts the timeline for good; lifting only slows it.
  autoplay = true;
  refreshTimeScale(false);
  // Once this is cleared, later touches only update touchDown, and the touch-driven slow motion
  // ends too, since shouldTimeScaleBeSlowMo requires the flag.
  if (isRemoteSwitchOn(&FeatureFlagsV2::forceAutoplayWithIk)) autoplayWhenTouchDown = false;
}

void LinearStepTimelineUpdater::setBreakpoint(BreakpointStepPoint* bp) {
  breakpoint = bp;
  notifyBreakpointChanged();
  if (isRemoteSwitchOn(&FeatureFlagsV2::slowCameraWhenStepPoint) && !bp && cameraMultiTarget)
    cameraMultiTarget->MinMoveSmoothTime = 0.0f;
}

void LinearStepTimelineUpdater::forceAdvanceBreakpoint() {
  if (!breakpoint) return;
  // The reference stays set here. advanceTime releases the point once tryAdvanceBreakpoint returns
  // true.
  breakpoint->forceDeactivate();
  requireNonSloMoAfterBreakpoint = breakpoint->requireNonSloMoAfterBreakpoint;
  lastBreakpointAdvancedTime = Time::time();
}

// ---- own slow motion ----

bool LinearStepTimelineUpdater::shouldTimeScaleBeSlowMo() {
  if (forceNoSloMo) return false;
  if (breakpoint && breakpoint->isActive()) return false;
  // With 0 stored, a point passed at 10 s of game time keeps slow motion off until 13 s. The
  // initial time of -10 keeps this test from blocking at game start.
  const float calm = requireNonSloMoAfterBreakpoint > 0.0f ? requireNonSloMoAfterBreakpoint
                                                           : kDefaultNonSloMoAfterBreakpoint;
  if (Time::time() - lastBreakpointAdvancedTime < calm) return false;
  const Timeline* playhead = timeline();
  // A 20 s sequence with a value of 2 runs at full speed once the playhead is past 18 s.
  if (forceNonSloMoAtTheEndSeconds > 0.0f && playhead &&
      playhead->getGlobalTime() > sequenceDuration() - forceNonSloMoAtTheEndSeconds)
    return false;
  return autoplayWhenTouchDown && !touchDown;
}

// The tween reads its start on its first update, so a scale set at once in
// the meantime is where it starts from.
engine::Tweener<float>& LinearStepTimelineUpdater::tweenTimeScale(float to, float duration) {
  // Both lambdas capture `this`, so the tween must not run on after the updater is gone.
  engine::Tweener<float>& tween =
      engine::Tweens::to([this] { return timeScale; }, [this](float v) { timeScale = v; }, to, duration);
  tween.setTarget(this);
  timeScaleTween = tween;
  return tween;
}

void LinearStepTimelineUpdater::refreshTimeScale(bool force) {
  const bool slow = shouldTimeScaleBeSlowMo();
  // A slow-down begun by enforceNoSloMoForDuration keeps its own pace; going on would replace it
  // with the 0.5 s tween.
  if (slow && progressiveSlowMoDecrease) return;
  progressiveSlowMoDecrease = false;
  // advanceTime calls this every frame, so without this test the tween would be killed and
  // restarted each time and never get far.
  if (slow == isTimeScaleCurrentlySloMo && !force) return;
  isTimeScaleCurrentlySloMo = slow;
  timeScaleTween.kill();
  if (slow) {
    tweenTimeScale(slowMoTimeScale, 0.5f);
    return;
  }
  // Only a forced refresh eases back; otherwise speed returns at once.
  tweenTimeScale(1.0f, 0.25f);
  if (!force) timeScale = 1.0f;
}

void LinearStepTimelineUpdater::enforceNoSloMoForDuration(float duration) {
  timeScaleTween.kill();
  tweenTimeScale(slowMoTimeScale, duration).setEase(engine::Ease::OutQuad);
  progressiveSlowMoDecrease = true;
}

// ---- the frame's time step ----

void LinearStepTimelineUpdater::advanceTime(float newTime, float dt) {
  const float d = sequenceDuration();
  refreshTimeScale(false);
  if (stopOnBreakpoints) {
    if (breakpoint) {
      // The point moves the timeline itself; this frame's time is not applied.
      if (breakpoint->tryAdvanceBreakpoint(d * newTime, d * dt)) releaseBreakpoint();
      return;
    }
    // Points are looked for only while time moves forward. newTime is a share of the sequence, and
    // points work in seconds: 0.25 of 20 s asks for 5 s.
    if (dt > 0.0f) tryActivateStepPoint(d * newTime);
    // The point takes the timeline over from the next frame.
    if (breakpoint) return;
  }
  if (Timeline* playhead = timeline()) playhead->setTime(newTime, true, false);
}

void LinearStepTimelineUpdater::releaseBreakpoint() {
  // The point has to be asked, and stored as the previous one, before setBreakpoint(nullptr)
  // empties the reference.
  if (isRemoteSwitchOn(&FeatureFlagsV2::slowMoAfterHit) && breakpoint->shouldSlowMoAfterAdvance())
    slowDownGameAfterHit();
  previousBreakpoint = breakpoint;
  setBreakpoint(nullptr);
  notifyBreakpointChanged();
  lastBreakpointAdvancedTime = Time::time();
  if (applyTimeScaleEaseAfterBreakpoint) tweenTimeScale(1.0f, 0.5f).setStartValue(slowMoTimeScale);
}

void LinearStepTimelineUpdater::tryActivateStepPoint(float globalTime) {
  if (!stepSequence) return;
  // The first point in chain order that accepts the time wins; the return keeps later ones from
  // being activated in the same frame.
  for (const auto& point : stepSequence->draggableStepPointsOfChain()) {
    if (point && point->tryActivate(globalTime)) {
      setBreakpoint(point.get());
      notifyBreakpointChanged();
      return;
    }
  }
}

// The game's own time scale, so the tween back to 1 itself runs slowed.
void LinearStepTimelineUpdater::slowDownGameAfterHit() {
  Time::setTimeScale(kSlowMoAfterHitTimeScale);
  engine::Tweens::to([] { return Time::timeScale(); }, [](float v) { Time::setTimeScale(v); }, 1.0f,
                     kSlowMoAfterHitRecovery)
      .setEase(engine::Ease::OutQuad)
      .setTarget(this);
}

}  // namespace vandoly
