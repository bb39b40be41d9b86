#pragma once
// Turns progress into "in range" events: `listeners` hear every change of
// inRange, and only changes.
#include "engine/core/Behaviour.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

using ProgressEvent = engine::ListenerList<bool>;

class ProgressTrigger : public engine::Behaviour {
 public:
  ProgressEvent listeners;
  bool inRange = false;

  void setInRange(bool value);
  bool isInRange() const { return inRange; }
};

}  // namespace vandoly
