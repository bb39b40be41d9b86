#pragma once
// Fires in steps while a progress measurement moves down from 1: each time
// the progress is more than progressChangeToTrigger away from the last
// reported step, within (min, max) exclusive, the step moves down by
// progressChangeToTrigger and the listeners hear of it (at most once a frame).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class TriggerEventOnProgressChange : public engine::Behaviour {
 public:
  engine::Ref<ProgressProvider> progressProvider;
  float progressChangeToTrigger = 0.0f;
  float minProgressRequiredToTrigger = 0.0f;
  float maxProgressRequiredToTrigger = 1.0f;
  engine::ListenerList<> listeners;
  float lastReportedProgress = 1.0f;

  void onUpdate() override;
  void triggerEvent() { listeners.invoke(); }
};

}  // namespace vandoly
