#pragma once
// Calls its listeners each time it is deactivated (switched off, or its object deactivated).
#include "engine/core/Behaviour.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventOnDisable : public engine::Behaviour {
 public:
  engine::ListenerList<> listeners;

  void onDeactivate() override { listeners.invoke(); }
};

}  // namespace vandoly
