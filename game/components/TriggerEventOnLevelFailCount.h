#pragma once
// On each activation calls its listeners when the current level has failed
// at least numberOfLevelFailsInARow times in a row (a hint after repeated
// failures). Nothing happens without a GameManager.
#include "engine/core/Behaviour.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventOnLevelFailCount : public engine::Behaviour {
 public:
  engine::ListenerList<> listeners;
  int numberOfLevelFailsInARow = 0;

  void onActivate() override;
};

}  // namespace vandoly
