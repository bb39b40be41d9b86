#pragma once
// On each activation calls its listeners when the game has just started (no
// level played yet in this run), or, with `reverse`, when it has not.
// Nothing happens without the advertisement wrapper that knows it.
#include "engine/core/Behaviour.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventIfGameJustStarted : public engine::Behaviour {
 public:
  bool reverse = false;
  engine::ListenerList<> listeners;

  void onActivate() override;
};

}  // namespace vandoly
