#pragma once
// While the finger is down on the level's touch source, tells its listeners
// every frame how long the frame was (seconds × timeScale). Subscribes when
// it starts and unsubscribes on deactivation.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/components/EventTypes.h"
#include "game/posing/InputManager.h"

namespace vandoly {

class TriggerEventOnHoldTouch : public engine::Behaviour {
 public:
  FloatEvent listeners;
  bool isTouchDown = false;
  float timeScale = 1.0f;

  void onStart() override;
  void onDeactivate() override;
  void onUpdate() override;
  void handleTouchToggled(bool down) { isTouchDown = down; }

 private:
  engine::Ref<InputManager> source_;
};

}  // namespace vandoly
