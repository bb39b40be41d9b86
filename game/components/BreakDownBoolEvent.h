#pragma once
// Splits a bool signal into two listener lists: handleBool(true) calls
// onTrue, handleBool(false) calls onFalse.
#include "engine/core/Behaviour.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class BreakDownBoolEvent : public engine::Behaviour {
 public:
  engine::ListenerList<> onTrue;
  engine::ListenerList<> onFalse;

  void handleBool(bool value) { (value ? onTrue : onFalse).invoke(); }
};

}  // namespace vandoly
