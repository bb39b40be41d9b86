#pragma once
// A step point that switches the custom step behaviours on its object on while
// the playhead is inside its window. Declared here with what the step
// sequence calls; the behaviours come with their own components.
#include "engine/core/Ref.h"
#include "game/timeline/StepPoint.h"

namespace vandoly {

class CustomBehaviorStepPoint : public StepPoint {
 public:
  engine::Ref<CustomBehaviorStepPoint> prev;  // not read
  engine::Ref<CustomBehaviorStepPoint> next;
  bool active = false;

  // The sequence makes at most one point of its chain the active one.
  virtual void setActive(bool b) = 0;
};

}  // namespace vandoly
