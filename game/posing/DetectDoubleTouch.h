#pragma once
// A canvas element that tells a single tap from a double tap: a press opens
// a window of timeBetweenTaps seconds; a second press inside it is a double
// tap (and the pending single tap is dropped), otherwise the single tap
// fires when the window closes.
#include "engine/core/Behaviour.h"
#include "engine/runtime/ListenerList.h"
#include "engine/ui/EventHandlers.h"

namespace vandoly {

class DetectDoubleTouch : public engine::Behaviour, public engine::PointerDownHandler {
 public:
  engine::ListenerList<> OnSingleTap;
  engine::ListenerList<> OnDoubleTap;
  float firstTapTime = 0.0f;
  float timeBetweenTaps = 0.4f;  // seconds of game time
  bool doubleTapInitialized = false;

  void onPointerDown(engine::PointerEventData& event) override;
  void SingleTap();
  void DoubleTap();
};

}  // namespace vandoly
