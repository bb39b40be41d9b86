#pragma once
// Calls its listeners when it is deactivated, as the level switches it off
// when the player crosses its line.
#include "engine/core/Behaviour.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventOnCrossLine : public engine::Behaviour {
 public:
  engine::ListenerList<> listeners;

  void onDeactivate() override { listeners.invoke(); }
};

}  // namespace vandoly
