#pragma once
// Moves one StepSequence's Timeline every frame. The base advances the
// playhead by the frame's scaled time × its own timeScale ÷ the sequence's
// duration while autoplaying and the game is not paused; derived updaters
// decide in advanceTime what the new time does (hold at a breakpoint, wait
// for the player, follow the player).
//
// A sequence of zero duration has no playhead to move: it is not ticked, and
// that is logged once per updater.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class BreakpointStepPoint;
class InputManager;
class StepSequence;
class Timeline;

class StepTimelineUpdater : public engine::Behaviour {
 public:
  engine::Ref<StepSequence> stepSequence;  // the sequence it drives (editor-set)
  bool autoplay = false;                   // move time every frame
  bool backwards = false;
  float timeScale = 1.0f;  // the updater's own speed
  bool autoplayWhenTouchDown = false;  // autoplay follows the finger
  // An enemy that waits for the player idles in its animator.
  bool dependsOnPlayer = true;
  bool touchDown = false;  // the last touch state received
  bool requiredDelayedTick = false;  // tick one frame late
  // Told with getBreakpoint() whenever the updater's breakpoint changes.
  engine::Event<BreakpointStepPoint*> breakpointListeners;

  // Listens to the finger of the enclosing step level's touch source.
  void onStart() override;
  void onDestroy() override;
  void onUpdate() override;

  virtual bool isBreakpointActive() { return false; }
  virtual void forceAdvanceBreakpoint() {}
  virtual void handleLevelFinished() {}
  virtual BreakpointStepPoint* getBreakpoint() { return nullptr; }
  virtual BreakpointStepPoint* getPreviousBreakpoint() { return nullptr; }
  virtual void refreshTimeScale(bool /*force*/) {}
  virtual void handleTouchToggled(bool b);
  virtual void preview() {}
  // newTime is normalised; dt = newTime − the current time.
  virtual void advanceTime(float newTime, float dt) = 0;
  virtual bool shouldAutoplay() { return autoplay; }
  virtual void Tick();

  void setAutoplayWhenTouchDown(bool b);
  void notifyBreakpointChanged() { breakpointListeners.invoke(getBreakpoint()); }
  Timeline* timeline() const;
  float sequenceDuration() const;

 protected:
  // False, logged once, when the sequence has no duration to move over.
  bool hasDuration();
  // The preview's tween chain: every step of the chain played through once.
  void previewSteps(bool matchRecordSmoothing);

 private:
  engine::Routine doDelayedTick();
  bool zeroDurationReported_ = false;
  engine::Ref<InputManager> inputManager_;  // the touch source listened to
};

}  // namespace vandoly
