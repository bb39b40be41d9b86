#pragma once
// The step point of the slider gameplay mode: the player completes the step
// by dragging the HUD's straight slider instead of posing the character.
// While active it holds the HUD slider; the slider's value scrubs the
// timeline from the window start S to the step time T. Until the player
// first moves the slider, time creeps on (slowing over the window's first
// 0.25 s to 0.0005 s per frame) and the slider follows it.
#include <string>

#include "engine/core/Ref.h"
#include "game/timeline/DraggableStepPoint.h"

namespace vandoly {

class LinearSliderUI;
class StepRunnerLevel;

class SliderStepPoint : public DraggableStepPoint {
 public:
  bool reversed = false;  // the slider runs from 1 to 0
  bool vertical = false;  // the HUD slider stands upright
  float sliderProgress = 0.0f;  // the player's value, reversal applied
  bool sliderProgressTouched = false;  // moved by the player since the last reset
  engine::Ref<LinearSliderUI> sliderUi;  // while bound
  engine::Ref<StepRunnerLevel> level;    // found at start
  bool touchDown = false;
  bool deactivateWhenProgressNearOne = true;

  static constexpr float kNearOne = 0.85f;
  static constexpr float kCreepStep = 0.0005f;   // seconds per frame once slowed down
  static constexpr float kSlowDownSeconds = 0.25f;

  void onStart() override;
  void onDestroy() override;
  void fade(float) override {}
  std::string getTutorialHelperText() override { return "SLIDE TO MOVE"; }
  bool checkDeactivation() override;
  bool reset() override;
  float modifyTime(float globalTime, float deltaTime) override;
  bool tryAdvanceBreakpoint(float globalTime, float deltaTime) override;
  bool setActive(bool b) override;
  bool createSliders() override;
  float getProgress() override { return sliderProgress; }

  void handleSliderValueChanged(float value);
  void handleTouchToggled(bool b) { touchDown = b; }
  void destroySliders();

 private:
  void showTimeOnSlider(float globalTime);
  void listenToTouches(bool b);
};

}  // namespace vandoly
