#pragma once
// The continue button of a blend-shape cut scene: after the skip bookkeeping
// of every continue button, with `autocomplete` the level's blend-shape
// guide points (their circles hidden) glide to their goal over 0.25 s and
// the current cut scene advances as by a continue button 0.5 s after the
// click; without it the cut scene advances in the click's frame.
#include "engine/runtime/Routine.h"
#include "game/flow/ContinueButtonBehavior.h"

namespace vandoly {

class AdvanceBlendShapeCutSceneContinueButtonBehavior : public ContinueButtonBehavior {
 public:
  static constexpr float kAutocompleteSeconds = 0.25f;
  static constexpr float kAdvanceDelaySeconds = 0.5f;
  static constexpr int kGuidePointSearchDepth = 10;

  bool autocomplete = true;

  using ContinueButtonBehavior::handleButtonClicked;
  void handleButtonClicked(engine::Button* button) override;

 private:
  engine::Routine doAdvanceAfterDelay();
  void advanceCurrentCutScene();
};

}  // namespace vandoly
