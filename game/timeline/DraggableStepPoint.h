#pragma once
// The breakpoint that the player completes by input. When the player's
// updater finds the playhead inside its window it activates (HUD, continue
// button, the level's step-start report), then drives the timeline itself:
// it eases time into its sliding start S, builds its inputs there
// (createSliders) and from then on places the playhead at lerp(S, T, p) for
// its completion p, T being its step time. It completes when
// checkDeactivation says so and is released by the updater one frame later.
//
// Window: from leadUpDuration seconds before S up to T. Global times go
// through the step's inverse ease and are cached like the step time.
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/common/CachedFloat.h"
#include "game/timeline/BreakpointStepPoint.h"

namespace vandoly {

class PlayerCharacter;

class DraggableStepPoint : public BreakpointStepPoint {
 public:
  engine::Ref<DraggableStepPoint> prev;  // neighbouring draggable points of the sequence
  engine::Ref<DraggableStepPoint> next;
  float sliderStepTime = 0.0f;  // absolute step time of the sliding start
  CachedFloat cachedSliderStepTime{[this](float t) { return globalTimeRespectingEase(t); }};
  bool slidersCreated = false;
  engine::Ease ease = engine::Ease::Linear;  // of the lead-up
  float lastProgress = 0.0f;  // the last progress placed on the timeline
  engine::Ref<PlayerCharacter> player;  // found on every activation change
  bool advanceTimeBasedOnProgress = true;
  // The lead-up's slowest step is 1 ÷ leadUpScale seconds per frame.
  float leadUpScale = 100000.0f;
  float firstActivationTime = 0.0f;  // game time of the first activation (0 = never)
  float activationTime = 0.0f;       // game time of the last activation

  static constexpr float kSkipDelay = 10.0f;        // after the first activation
  static constexpr float kMinimumSkipDelay = 1.5f;  // after a reactivation

  void onUpdate() override;

  void clearCaches() override;
  float getStepSlidingGlobalTimeStart() { return cachedSliderStepTime.get(sliderStepTime); }
  float getStepGlobalTimeStart() override { return getStepSlidingGlobalTimeStart() - leadUpDuration; }
  bool isActive(float globalTime) override { return getActiveRatio(globalTime) >= 0.0f; }
  using BreakpointStepPoint::isActive;
  bool tryActivate(float globalTime) override;
  void fade(float) override {}
  bool isWithinTimeModifyingRange(float globalTime) override { return isWithinSlidingRange(globalTime); }
  void handleContinueButtonClicked() override;
  bool reset() override;
  float modifyTime(float globalTime, float deltaTime) override;
  bool tryAdvanceBreakpoint(float globalTime, float deltaTime) override;

  // Window start ≤ globalTime < step time.
  virtual bool isWithinSlidingRange(float globalTime);
  virtual void initializeContinueButton();
  virtual void uninitializeContinueButton();
  // Whether the state changed.
  virtual bool setActive(bool b);
  virtual bool allowResettingWasActiveBeforeDuringReset() { return true; }
  // Builds the inputs; false when they exist. Derived points call the base.
  virtual bool createSliders();
  // Completion 0..1 (1 = done).
  virtual float getProgress() = 0;

  // Inside the window: the share of it passed; after the step time and
  // before the next point's window: 1; otherwise −1.
  float getActiveRatio(float globalTime);
  void allowReactivating() { wasActiveBefore = false; }
  void notifyStepStart();
  void notifyStepComplete();
  void notifyStepFail();

 protected:
  void placePlayhead(float globalSeconds);
};

}  // namespace vandoly
