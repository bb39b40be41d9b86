#pragma once
// The continue button of a draggable step point: after the skip bookkeeping
// of every continue button, a click lets the point go (one frame later, so
// the click's own frame finishes with the point held).
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/flow/ContinueButtonBehavior.h"

namespace vandoly {

class BreakpointStepPoint;

class AdvanceBreakpointContinueButtonBehavior : public ContinueButtonBehavior {
 public:
  engine::Ref<BreakpointStepPoint> breakpoint;  // set by the point that adds this behaviour

  using ContinueButtonBehavior::handleButtonClicked;
  void handleButtonClicked(engine::Button* button) override;

 private:
  engine::Routine doAdvanceNextFrame();
};

}  // namespace vandoly
