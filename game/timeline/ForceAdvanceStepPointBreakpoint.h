#pragma once
// Lets the player past a breakpoint when its object first becomes active
// (typically shown by a step behaviour): past any breakpoint, or only past
// `breakpoint` when one is set.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class BreakpointStepPoint;
class StepTimelineUpdater;

class ForceAdvanceStepPointBreakpoint : public engine::Behaviour {
 public:
  engine::Ref<BreakpointStepPoint> breakpoint;  // optional
  engine::Ref<StepTimelineUpdater> updater;

  void onStart() override;
};

}  // namespace vandoly
