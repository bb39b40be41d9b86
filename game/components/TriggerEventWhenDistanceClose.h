#pragma once
// Fires once when objA comes closer than `distance` to optionalVicinityTarget
// (objB when none), counting only the axes that are not ignored; pickUp fires
// it at once if it has not fired yet.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventWhenDistanceClose : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> objA;
  engine::Ref<engine::Transform> objB;
  engine::Ref<engine::Transform> optionalVicinityTarget;
  float distance = 0.0f;
  engine::ListenerList<> listeners;
  bool ignoreX = false;
  bool ignoreY = false;
  bool ignoreZ = false;
  bool pickedUp = false;

  void onUpdate() override;
  void pickUp();
};

}  // namespace vandoly
