#pragma once
// Stores a flag through its selector on activation, which also switches the
// selector's objects.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/flow/PersistedFlagSceneObjectSelector.h"

namespace vandoly {

class SetPersistedFlag : public engine::Behaviour {
 public:
  engine::Ref<PersistedFlagSceneObjectSelector> selector;
  bool value = false;

  void onActivate() override {
    if (selector) selector->setValue(value);
  }
};

}  // namespace vandoly
