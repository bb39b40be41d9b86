#pragma once
// Put on a button point's circle: reports the press itself (onClickDown),
// before the button's click, which waits for the lift.
#include "engine/core/Behaviour.h"
#include "engine/runtime/ListenerList.h"
#include "engine/ui/EventHandlers.h"

namespace vandoly {

class ButtonGuidePointClickHandler : public engine::Behaviour,
                                     public engine::PointerDownHandler,
                                     public engine::PointerUpHandler,
                                     public engine::UpdateSelectedHandler {
 public:
  bool isPressed = false;
  engine::ListenerList<> onClickDown;

  void onPointerDown(engine::PointerEventData& event) override;
  void onPointerUp(engine::PointerEventData& event) override;
  void onUpdateSelected(engine::BaseEventData& event) override;
};

}  // namespace vandoly
