#pragma once
// Fires once, the first frame every listed behaviour is switched on (a destroyed one never is).
// An empty list fires on the first frame.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/ListenerList.h"

namespace vandoly {

class TriggerEventWhenComponentsEnabled : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Behaviour>> components;
  engine::ListenerList<> listeners;
  bool triggered = false;

  void onUpdate() override;
};

}  // namespace vandoly
