#pragma once
// The player's updater. It autoplays while the finger is down (or always),
// slows its own timeline to slowMoTimeScale while the finger is up, and with
// the remote switch "ik" stops at draggable step points: the first point
// whose window the playhead enters becomes its breakpoint and drives the
// timeline until it lets go. After a point during which an enemy died (or
// that asks for it) the whole game briefly runs at a quarter speed, while the
// remote switch "slowMoAfterHit" is on.
//
// Own slow motion stays off while a breakpoint holds, for
// requireNonSloMoAfterBreakpoint seconds (0 = 3 s) after one was passed, and
// in the last forceNonSloMoAtTheEndSeconds of the sequence.
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"
#include "game/timeline/StepTimelineUpdater.h"

namespace vandoly {

class CameraMultiTarget;

class LinearStepTimelineUpdater : public StepTimelineUpdater {
 public:
  engine::TweenHandle timeScaleTween;  // the running tween of the own timeScale
  float slowMoTimeScale = 0.2f;
  float introDuration = 0.0f;  // seconds: autoplay unconditionally until then
  bool stopOnBreakpoints = false;  // the remote switch "ik", read on start
  engine::Ref<BreakpointStepPoint> breakpoint;  // holding the timeline, or none
  engine::Ref<BreakpointStepPoint> previousBreakpoint;
  bool applyTimeScaleEaseAfterBreakpoint = false;
  float forceNonSloMoAtTheEndSeconds = 0.0f;
  float lastBreakpointAdvancedTime = -10.0f;  // game time
  bool isTimeScaleCurrentlySloMo = false;
  bool forceNoSloMo = false;
  float requireNonSloMoAfterBreakpoint = 0.0f;  // seconds; 0 means kDefaultNonSloMoAfterBreakpoint
  bool progressiveSlowMoDecrease = false;
  engine::Ref<CameraMultiTarget> cameraMultiTarget;  // the rig of the main camera

  static constexpr float kDefaultNonSloMoAfterBreakpoint = 3.0f;
  static constexpr float kSlowMoAfterHitTimeScale = 0.25f;
  static constexpr float kSlowMoAfterHitRecovery = 0.75f;  // seconds back to 1

  void onStart() override;

  bool shouldAutoplay() override;
  void handleTouchToggled(bool b) override;
  bool isBreakpointActive() override { return breakpoint.get() != nullptr; }
  BreakpointStepPoint* getBreakpoint() override { return breakpoint.get(); }
  BreakpointStepPoint* getPreviousBreakpoint() override { return previousBreakpoint.get(); }
  void forceAdvanceBreakpoint() override;
  void handleLevelFinished() override { forceAdvanceBreakpoint(); }
  void refreshTimeScale(bool force) override;
  void advanceTime(float newTime, float dt) override;
  void preview() override { previewSteps(true); }

  void setBreakpoint(BreakpointStepPoint* bp);
  bool shouldTimeScaleBeSlowMo();
  // Eases the own time scale down to slowMoTimeScale over `duration` seconds.
  void enforceNoSloMoForDuration(float duration);

 private:
  void releaseBreakpoint();
  void tryActivateStepPoint(float globalTime);
  engine::Tweener<float>& tweenTimeScale(float to, float duration);
  void slowDownGameAfterHit();
};

}  // namespace vandoly
