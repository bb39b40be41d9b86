/*
 * Builds the hint for one rewind and runs it from start to removal. createFor places the copy and
 * connects its event to the slider; on start a routine sets up the animations and gesture
 * detectors and then waits. Gesture and timeout meet in handleDoubleTouchOrSwipe, where
 * `triggered` lets only the first through to fire the event and begin hiding. destroyFor is the
 * way to remove a hint from outside, found by its slider.
 */
#include "game/ui/DoubleTapRightSide.h"

#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/common/TransformUtils.h"
#include "game/posing/DetectDoubleTouch.h"
#include "game/posing/DetectHorizontalSwipe.h"
#include "game/timeline/TimelineProgressSlider.h"

namespace vandoly {
namespace {

template <typename Detector>
Detector& detectorOn(engine::SceneObject& o) {
  // A detector already on the object is reused, so none is added twice.
  Detector* d = o.getComponent<Detector>();
  return d ? *d : *o.addComponent<Detector>();
}

}  // namespace

DoubleTapRightSide* DoubleTapRightSide::createFor(TimelineProgressSlider& slider, const DoubleTapRightSide& original,
                                                 engine::Transform& hud) {
  auto* canvas = TransformUtils::find<engine::Canvas>(&hud, kSearchDepth);
  if (!canvas) return nullptr;
  engine::Transform& at = canvas->transform();
  engine::SceneObject* copy = engine::instantiate(original.object(), at.position(), engine::Quat(1.0f, 0.0f, 0.0f, 0.0f), &at);
  auto* hint = copy ? copy->getComponent<DoubleTapRightSide>() : nullptr;
  if (!hint) return nullptr;
  hint->slider = &slider;
  hint->OnDoubleTap.add(&slider, &TimelineProgressSlider::resume);
  return hint;
}

void DoubleTapRightSide::destroyFor(const TimelineProgressSlider& slider, engine::Transform& hud) {
  std::vector<DoubleTapRightSide*> hints;
  TransformUtils::findAll<DoubleTapRightSide>(hud, hints, kSearchDepth);
  for (DoubleTapRightSide* hint : hints)
    if (hint->slider.get() == &slider) engine::destroy(&hint->object());
}

engine::Routine DoubleTapRightSide::doStart() {
  // This class's onStart only starts the routine, so the base class's start has to be called here.
  UIManager::onStart();
  canvas = TransformUtils::findParent<engine::Canvas>(&transform(), true);
  // Without a canvas the height is 0 and the circles get no size, but gestures and the timeout
  // still work.
  animate(canvas ? engine::RectTransform::of(*canvas).rect().height : 0.0f);
  listenToGestures();
  // A gesture does not cancel this wait; the call after it then finds `triggered` set and does
  // nothing.
  co_await engine::waitSeconds(kSelfTriggerSeconds);
  handleDoubleTouchOrSwipe();
}

void DoubleTapRightSide::animate(float h) {
  using engine::Ease;
  using engine::UiTweens;
  if (circle) {
    engine::RectTransform& r = engine::RectTransform::of(*circle);
    r.setSizeDelta({h, h});
    // The shifted place is the rest position of the sway. With h = 1000 the circle is 1000 wide,
    // moves 500 to the right, and then swings 20 further and back.
    const float x = r.anchoredPosition().x + h * 0.5f;
    r.setAnchoredPosition({x, r.anchoredPosition().y});
    engine::Tweens::sequence()
        .append(UiTweens::anchorPosX(r, x + 20.0f, 0.5f))
        .append(UiTweens::anchorPosX(r, x, 1.0f))
        .setLoops(-1)
        .setEase(Ease::OutSine)
        .setTarget(this);
  }
  // Only this tween is kept, because hideAndDestroy must stop it before it shrinks the same
  // circle.
  if (bgCircle) tween = UiTweens::sizeDelta(engine::RectTransform::of(*bgCircle), {2.0f * h, 2.0f * h}, 2.0f);
  for (const auto& arrow : arrows) {
    if (!arrow) continue;
    engine::RectTransform& r = engine::RectTransform::of(*arrow);
    const float x = r.anchoredPosition().x;
    engine::Tweens::sequence()
        .append(UiTweens::anchorPosX(r, x + 15.0f, 0.3f))
        .append(UiTweens::anchorPosX(r, x, 0.3f))
        .setLoops(-1)
        .setEase(Ease::OutSine)
        .setTarget(this);
  }
  if (hand) {
    engine::RectTransform& r = engine::RectTransform::of(*hand);
    const float y = r.anchoredPosition().y;
    // Two quick dips of 0.25 s each and a pause of 1.5 s make a cycle of 2 s.
    engine::Tweens::sequence()
        .append(UiTweens::anchorPosY(r, y - 20.0f, 0.1f))
        .append(UiTweens::anchorPosY(r, y, 0.15f))
        .append(UiTweens::anchorPosY(r, y - 20.0f, 0.1f))
        .append(UiTweens::anchorPosY(r, y, 0.15f))
        .appendInterval(1.5f)
        .setLoops(-1)
        .setTarget(this);
  }
}

void DoubleTapRightSide::listenToGestures() {
  detectorOn<DetectDoubleTouch>(object()).OnDoubleTap.add(this, &DoubleTapRightSide::handleDoubleTouchOrSwipe);
  detectorOn<DetectHorizontalSwipe>(object()).OnSwipe.add(this, &DoubleTapRightSide::handleDoubleTouchOrSwipe);
}

void DoubleTapRightSide::handleDoubleTouchOrSwipe() {
  if (triggered) return;
  // Set before the event fires, so a listener that leads back here cannot fire it again.
  triggered = true;
  // Fires before hiding starts, since onDeactivate empties the listeners.
  OnDoubleTap.invoke();
  hideAndDestroy();
}

void DoubleTapRightSide::hideAndDestroy() {
  tween.kill();
  // Takes as long as the base class is given for hiding, so the shrinking has time to finish.
  if (bgCircle) engine::UiTweens::sizeDelta(engine::RectTransform::of(*bgCircle), {0.0f, 0.0f}, kShrinkSeconds);
  UIManager::hideAndDestroy(kShrinkSeconds);
}

void DoubleTapRightSide::onDeactivate() {
  // Both lists are emptied, so a hint that is activated again calls no one until a listener is
  // added.
  OnDoubleTap.clear();
  OnDoubleTap.persistentCalls.clear();
}

namespace {
using R = DoubleTapRightSide;
const engine::TypeRegistration<R, UIManager> registration("DoubleTapRightSide", [](auto& t) {
  t.field("OnDoubleTap", &R::OnDoubleTap)
      .field("circle", &R::circle)
      .field("bgCircle", &R::bgCircle)
      .field("arrows", &R::arrows)
      .field("hand", &R::hand)
      .operation("handleDoubleTouchOrSwipe", &R::handleDoubleTouchOrSwipe);
});
}  // namespace

}  // namespace vandoly
