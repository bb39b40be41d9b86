/*
 * Listens to the triggers around it and counts how many are in range.
 */
#include "game/timeline/CompositeProgressTrigger.h"

#include "game/common/TransformUtils.h"

namespace vandoly {

void CompositeProgressTrigger::onCreate() {
  std::vector<ProgressTrigger*> found;
  TransformUtils::findAll<ProgressTrigger>(transform(), found, 1, false);
  for (ProgressTrigger* member : found) {
    // The search also covers this object, and listening to itself would mix its own signal into
    // the count.
    if (member == this) continue;
    triggers.emplace_back(member);
    member->listeners.add(this, &CompositeProgressTrigger::trigger);
  }
  triggerCount = static_cast<int>(triggers.size());
}

void CompositeProgressTrigger::onDestroy() {
  for (const engine::Ref<ProgressTrigger>& member : triggers)
    if (member) member->listeners.remove(this, &CompositeProgressTrigger::trigger);
}

// Expects members to report changes only: two entering and one leaving give 1.
void CompositeProgressTrigger::trigger(bool memberInRange) { inRangeTriggerCount += memberInRange ? 1 : -1; }

}  // namespace vandoly
