#pragma once
// The continue button of a cut-scene level: after the skip bookkeeping of
// every continue button, the level's current cut scene advances as by a
// continue button, one frame after the click. Outside a step level, or with
// no current cut scene, only the bookkeeping happens.
#include "engine/runtime/Routine.h"
#include "game/flow/ContinueButtonBehavior.h"

namespace vandoly {

class AdvanceCutSceneContinueButtonBehavior : public ContinueButtonBehavior {
 public:
  using ContinueButtonBehavior::handleButtonClicked;
  void handleButtonClicked(engine::Button* button) override;

 private:
  engine::Routine doAdvanceNextFrame();
};

}  // namespace vandoly
