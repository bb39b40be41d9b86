/*
 * Runs the base click handling at once and calls the breakpoint from a routine; the reference is
 * tested after the wait, just before its use.
 */
#include "game/timeline/AdvanceBreakpointContinueButtonBehavior.h"

#include "game/timeline/BreakpointStepPoint.h"

namespace vandoly {

void AdvanceBreakpointContinueButtonBehavior::handleButtonClicked(engine::Button* button) {
  ContinueButtonBehavior::handleButtonClicked(button);
  startRoutine(doAdvanceNextFrame());
}

engine::Routine AdvanceBreakpointContinueButtonBehavior::doAdvanceNextFrame() {
  co_await engine::nextFrame();
  if (breakpoint) breakpoint->handleContinueButtonClicked();
}

}  // namespace vandoly
