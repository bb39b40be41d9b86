#pragma once
// A step point that can hold the player's timeline. Declared here for the
// step points built on it; the breakpoint protocol comes with the timeline
// updaters.
#include "game/timeline/StepPoint.h"

namespace vandoly {

class BreakpointStepPoint : public StepPoint {};

}  // namespace vandoly
