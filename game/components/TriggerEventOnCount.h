#pragma once
// Counts increment calls (from contacts, touches, other triggers) and calls
// its listeners once, on the call that makes the count exactly `count`.
// The count is kept for the life of the object.
#include "engine/core/Behaviour.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventOnCount : public engine::Behaviour {
 public:
  int count = 0;
  int currentCount = 0;
  engine::ListenerList<> listeners;

  void increment();
};

}  // namespace vandoly
