#pragma once
// Combines the active triggers on its object and its direct children,
// counting how many of them are in range. Subclasses turn the count into
// their own range.
#include <vector>

#include "engine/core/Ref.h"
#include "game/timeline/ProgressTrigger.h"

namespace vandoly {

class CompositeProgressTrigger : public ProgressTrigger {
 public:
  std::vector<engine::Ref<ProgressTrigger>> triggers;
  int triggerCount = 0;
  int inRangeTriggerCount = 0;

  void onCreate() override;
  void onDestroy() override;
  virtual void trigger(bool memberInRange);
};

}  // namespace vandoly
