#pragma once
// A canvas element that reports a quick horizontal swipe: a press and a lift
// less than maxTimeToSwipe seconds apart whose x travel is beyond
// minSwipeDistance pixels, to the right and (or) to the left as allowed.
#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"
#include "engine/runtime/ListenerList.h"
#include "engine/ui/EventHandlers.h"

namespace vandoly {

class DetectHorizontalSwipe : public engine::Behaviour,
                              public engine::PointerDownHandler,
                              public engine::PointerUpHandler {
 public:
  engine::ListenerList<> OnSwipe;
  bool right = true;
  bool left = true;
  engine::Vec2 pointerDownPosition{0.0f};  // pixels
  float pointerDownTime = 0.0f;
  float maxTimeToSwipe = 0.4f;     // seconds of game time
  float minSwipeDistance = 30.0f;  // pixels, exclusive

  void onPointerDown(engine::PointerEventData& event) override;
  void onPointerUp(engine::PointerEventData& event) override;
  void Swipe() { OnSwipe.invoke(); }
};

}  // namespace vandoly
