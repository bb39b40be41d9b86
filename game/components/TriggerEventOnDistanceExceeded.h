#pragma once
// Every frame measures objA to objB and fires when they are further apart
// than `distance`: once with fireOnlyOnce, else every frame they are.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventOnDistanceExceeded : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> objA;
  engine::Ref<engine::Transform> objB;
  float distance = 0.0f;
  engine::ListenerList<> listeners;
  bool fireOnlyOnce = true;
  bool fired = false;
  float lastDistance = 0.0f;

  void onUpdate() override;
};

}  // namespace vandoly
