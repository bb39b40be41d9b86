#pragma once
// In range while at least one member trigger is.
#include "game/timeline/CompositeProgressTrigger.h"

namespace vandoly {

class OrProgressTrigger : public CompositeProgressTrigger {
 public:
  void trigger(bool memberInRange) override {
    CompositeProgressTrigger::trigger(memberInRange);
    setInRange(someInRange());
  }
  bool someInRange() const { return inRangeTriggerCount > 0; }
};

}  // namespace vandoly
