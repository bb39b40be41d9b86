#pragma once
// Runs `onTrue` or `onFalse` by a stored flag each time it becomes active.
// With `flipWhenEnabled` the default's list runs once, then the flag is
// stored inverted and the other list runs too: a "first time only" switch.
#include "engine/runtime/ListenerList.h"
#include "game/flow/PersistedFlag.h"

namespace vandoly {

class PersistedFlagTrigger : public PersistedFlag {
 public:
  engine::ListenerList<> onTrue;
  engine::ListenerList<> onFalse;

  void onActivate() override;
  void triggerNotification() override;
  void toggle();
};

}  // namespace vandoly
