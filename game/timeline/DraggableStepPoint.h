#pragma once
// The breakpoint that the player completes by input. Declared here with the
// links the step sequence writes; activation and the lead-up come with the
// breakpoint protocol.
#include "engine/core/Ref.h"
#include "game/timeline/BreakpointStepPoint.h"

namespace vandoly {

class DraggableStepPoint : public BreakpointStepPoint {
 public:
  engine::Ref<DraggableStepPoint> prev;  // neighbouring draggable points of the sequence
  engine::Ref<DraggableStepPoint> next;
};

}  // namespace vandoly
