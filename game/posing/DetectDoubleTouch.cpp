/*
 * Every press queues a SingleTap, and a second press inside the window cancels it and reports
 * DoubleTap instead; both outcomes close the window.
 */
#include "game/posing/DetectDoubleTouch.h"

#include "engine/core/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/runtime/Time.h"

namespace vandoly {

void DetectDoubleTouch::onPointerDown(engine::PointerEventData&) {
  invoke([this] { SingleTap(); }, timeBetweenTaps);
  const float now = engine::Time::time();
  if (!doubleTapInitialized) {
    doubleTapInitialized = true;
    firstTapTime = now;
  } else if (now - firstTapTime < timeBetweenTaps) {
    // This press has queued its own SingleTap as well: with presses at 1.0 and 1.3 and a window of
    // 0.4, calls are due at 1.4 and 1.7, and both must go.
    cancelInvoke();
    DoubleTap();
  }
}

void DetectDoubleTouch::SingleTap() {
  engine::Log::info("SingleTap");
  doubleTapInitialized = false;
  OnSingleTap.invoke();
}

void DetectDoubleTouch::DoubleTap() {
  engine::Log::info("DoubleTap");
  doubleTapInitialized = false;
  OnDoubleTap.invoke();
}

namespace {
using R = DetectDoubleTouch;
const engine::TypeRegistration<R, engine::Behaviour> registration("DetectDoubleTouch", [](auto& t) {
  t.field("OnSingleTap", &R::OnSingleTap)
      .field("OnDoubleTap", &R::OnDoubleTap)
      .field("timeBetweenTaps", &R::timeBetweenTaps)
      .operation("DoubleTap", &R::DoubleTap)
      .operation("SingleTap", &R::SingleTap);
});
}  // namespace

}  // namespace vandoly
