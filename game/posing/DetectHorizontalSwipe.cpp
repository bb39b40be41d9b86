/*
 * Remembers time and place of the press and judges the swipe once, on the lift.
 */
#include "game/posing/DetectHorizontalSwipe.h"

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"
#include "engine/ui/PointerEventData.h"

namespace vandoly {

void DetectHorizontalSwipe::onPointerDown(engine::PointerEventData& event) {
  pointerDownTime = engine::Time::time();
  pointerDownPosition = event.position;
}

void DetectHorizontalSwipe::onPointerUp(engine::PointerEventData& event) {
  // A lift after exactly maxTimeToSwipe is already too late.
  if (engine::Time::time() - pointerDownTime >= maxTimeToSwipe) return;
  const float d = event.position.x - pointerDownPosition.x;
  // With a minimum of 30, travel from x 100 to 131 counts as right and to 69 as left, while 130
  // does not count. Vertical travel is not looked at.
  if ((right && d > minSwipeDistance) || (left && d < -minSwipeDistance)) Swipe();
}

namespace {
using R = DetectHorizontalSwipe;
const engine::TypeRegistration<R, engine::Behaviour> registration("DetectHorizontalSwipe", [](auto& t) {
  t.field("OnSwipe", &R::OnSwipe)
      .field("right", &R::right)
      .field("left", &R::left)
      .field("maxTimeToSwipe", &R::maxTimeToSwipe)
      .field("minSwipeDistance", &R::minSwipeDistance)
      .operation("Swipe", &R::Swipe);
});
}  // namespace

}  // namespace vandoly
