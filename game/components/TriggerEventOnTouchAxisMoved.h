#pragma once
// Projects each finger move on the level's touch source (screen pixels) on
// axisNormal and tells its listeners the length times `scale`; with
// requireAboveZero only moves along the axis count. Subscribes when it
// starts and unsubscribes on deactivation.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/components/EventTypes.h"
#include "game/posing/InputManager.h"

namespace vandoly {

class TriggerEventOnTouchAxisMoved : public engine::Behaviour {
 public:
  TouchAxisMovedEvent listeners;
  float scale = 1.0f;
  engine::Vec2 axisNormal{0.0f};
  bool requireAboveZero = true;

  void onStart() override;
  void onDeactivate() override;
  void handleTouchMoved(engine::Vec2 delta);

 private:
  engine::Ref<InputManager> source_;
};

}  // namespace vandoly
