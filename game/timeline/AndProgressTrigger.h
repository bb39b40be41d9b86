#pragma once
// In range while every member trigger is.
#include "game/timeline/CompositeProgressTrigger.h"

namespace vandoly {

class AndProgressTrigger : public CompositeProgressTrigger {
 public:
  void trigger(bool memberInRange) override {
    CompositeProgressTrigger::trigger(memberInRange);
    setInRange(allInRange());
  }
  bool allInRange() const { return triggerCount == inRangeTriggerCount; }
};

}  // namespace vandoly
