#pragma once
// Makes a canvas button tappable or not on activation.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace vandoly {

class SetButtonInteractable : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> button;
  bool interactable = false;

  void onActivate() override {
    if (button) button->interactable = interactable;
  }
};

}  // namespace vandoly
