#pragma once
// A canvas element that calls onTouchDown every frame while it is pressed.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace vandoly {

class PointerListener : public engine::Behaviour, public engine::PointerDownHandler, public engine::PointerUpHandler {
 public:
  std::function<void()> onTouchDown;
  bool pressed = false;

  void onPointerDown(engine::PointerEventData&) override { pressed = true; }
  void onPointerUp(engine::PointerEventData&) override { pressed = false; }
  void onUpdate() override {
    if (pressed && onTouchDown) onTouchDown();
  }
};

}  // namespace vandoly
