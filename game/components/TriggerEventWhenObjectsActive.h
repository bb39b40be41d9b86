#pragma once
// Fires once, the first frame every listed object is active in the hierarchy (a destroyed one never is).
// An empty list fires on the first frame.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventWhenObjectsActive : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::SceneObject>> objects;
  engine::ListenerList<> listeners;
  bool triggered = false;

  void onUpdate() override;
};

}  // namespace vandoly
