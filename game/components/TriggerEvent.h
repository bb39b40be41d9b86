#pragma once
// Calls its listeners each time it is activated, and again on triggerEvent;
// with disableThisRightAway it switches itself off after the first call, so
// enabling it again fires it again.
#include "engine/core/Behaviour.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEvent : public engine::Behaviour {
 public:
  engine::ListenerList<> listener;
  bool disableThisRightAway = false;

  void onActivate() override;
  void triggerEvent() { listener.invoke(); }
};

}  // namespace vandoly
