#pragma once
// Every physics step casts a ray from `from` to `to` (pushed extendedLength
// further when above 0) against layerMask. A hit fires it and tells
// valueListeners true; with `reverse` a miss does that instead, and a hit
// only tells valueListeners false. Without `reverse` a miss says nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/LayerMask.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventOnRaycastCollisionBetweenTwoPoints : public engine::Behaviour {
 public:
  using BoolEvent = engine::ListenerList<bool>;

  engine::Ref<engine::Transform> from;
  engine::Ref<engine::Transform> to;
  float extendedLength = 0.0f;
  engine::LayerMask layerMask = engine::LayerMask::allExcept(2);
  bool reverse = false;
  bool fireOnlyOnce = false;
  int fireCount = 0;
  engine::ListenerList<> listeners;
  BoolEvent valueListeners;

  void onFixedUpdate() override;

 private:
  void fire();
};

}  // namespace vandoly
