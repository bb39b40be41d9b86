#pragma once
// Calls its listeners when it is destroyed, with its object or alone.
#include "engine/core/Behaviour.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventOnDestroy : public engine::Behaviour {
 public:
  engine::ListenerList<> listeners;

  void onDestroy() override { listeners.invoke(); }
};

}  // namespace vandoly
