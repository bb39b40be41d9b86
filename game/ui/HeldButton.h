#pragma once
// Says whether the pointer holds the button down now (the result screen's
// slow-motion forward and backward buttons).
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace vandoly {

class HeldButton : public engine::Behaviour, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  bool buttonPressed = false;

  void onPointerDown(engine::PointerEventData&) override { buttonPressed = true; }
  void onPointerUp(engine::PointerEventData&) override { buttonPressed = false; }
};

}  // namespace vandoly
