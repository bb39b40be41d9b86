#pragma once
// Calls its listeners when the finger goes down (notifyOfTouchDown) or up
// (notifyOfTouchUp) on the level's touch source. It subscribes when it
// starts (with tryTriggerEventOnEnable it reports the present state then)
// and unsubscribes on deactivation: once switched off it stays deaf.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"
#include "game/posing/InputManager.h"

namespace vandoly {

class TriggerEventOnTouch : public engine::Behaviour {
 public:
  engine::ListenerList<> listeners;
  bool notifyOfTouchDown = false;
  bool notifyOfTouchUp = false;
  bool tryTriggerEventOnEnable = false;

  void onStart() override;
  void onDeactivate() override;
  void handleTouchToggled(bool down);

 private:
  engine::Ref<InputManager> source_;
};

}  // namespace vandoly
