/*
 * Maps a pointer position to a value and the value back to the anchors of the fill and handle.
 * Presses and drags become a fraction of the track, then a value, and every change passes through
 * one setter that clamps, stores, redraws and optionally notifies.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace engine {
namespace {

int axisOf(SliderDirection d) { return d == SliderDirection::LeftToRight || d == SliderDirection::RightToLeft ? 0 : 1; }
bool reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

}  // namespace

// Taking the smaller and larger limit allows a range that runs backwards, such as minValue 10 and
// maxValue 0.
float Slider::clampValue(float value) const {
  float v = math::clamp(value, std::fmin(minValue, maxValue), std::fmax(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::set(float value, bool notify) {
  const float v = clampValue(value);
  // Compared after clamping, so pushing further past an end that is already reached neither
  // redraws nor notifies.
  if (v == value_) return;
  value_ = v;
  // Listeners run last and so find the new value and anchors in place.
  showValue();
  if (notify) onValueChanged.invoke(value_);
}

void Slider::setValue(float value) { set(value, true); }
void Slider::setValueWithoutNotify(float value) { set(value, false); }

float Slider::normalizedValue() const {
  // A range of zero width has no meaningful fraction and reports 0.
  return minValue == maxValue ? 0.0f : math::inverseLerp(minValue, maxValue, value_);
}

void Slider::setNormalizedValue(float fraction) {
  setValue(math::lerpUnclamped(minValue, maxValue, math::clamp01(fraction)));
}

void Slider::showValue() {
  const int axis = axisOf(direction);
  // For value 3 in 0..10 running right to left, this is 0.7: the handle sits there and the fill
  // spans 0.7 to 1. Anchors on the other axis are kept.
  const float at = reversed(direction) ? 1.0f - normalizedValue() : normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    Vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
    lo[axis] = reversed(direction) ? at : 0.0f;
    hi[axis] = reversed(direction) ? 1.0f : at;
    fill->setAnchorMin(lo);
    fill->setAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect.get()) {
    Vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
    lo[axis] = hi[axis] = at;
    handle->setAnchorMin(lo);
    handle->setAnchorMax(hi);
  }
}

void Slider::onCreate() {
  Selectable::onCreate();
  // The limits are plain fields that can change without the value being clamped again, so it is
  // settled here. The setter is bypassed because it would skip drawing an unchanged value.
  value_ = clampValue(value_);
  showValue();
}

void Slider::followPointer(const PointerEventData& event) {
  RectTransform* track = nullptr;
  // The handle's parent is preferred over the fill's. Anchors are fractions of the parent's
  // rectangle, so measuring there puts the handle under the pointer.
  for (RectTransform* part : {handleRect.get(), fillRect.get()})
    if (part && part->object().parent())
      if ((track = part->object().parent()->getComponent<RectTransform>())) break;
  if (!track) track = &rectTransform();
  Vec2 local;
  if (!UiSpace::screenPointToLocalPointInRectangle(*track, event.position, event.pressEventCamera(), local)) return;
  const Rect r = track->rect();
  const int axis = axisOf(direction);
  const float length = r.size()[axis];
  if (length <= 0.0f) return;
  // The rectangle is relative to its pivot: with a minimum of -100 and a length of 200, a local 50
  // gives 0.75, or 0.25 when reversed. Beyond the ends the fraction stays at 0 or 1.
  float fraction = math::clamp01((local[axis] - r.min()[axis]) / length);
  if (reversed(direction)) fraction = 1.0f - fraction;
  setNormalizedValue(fraction);
}

void Slider::onPointerDown(PointerEventData& event) {
  // The base class records the press and selects the control before the value jumps to the
  // pointer.
  Selectable::onPointerDown(event);
  if (isInteractable()) followPointer(event);
}

void Slider::onDrag(PointerEventData& event) {
  if (isInteractable()) followPointer(event);
}

void Slider::onInitializePotentialDrag(PointerEventData& event) { event.useDragThreshold = false; }

namespace {
// The registered value is written through the silent setter, so setting it this way calls no
// listeners. It is clamped to the limits in force at that moment.
const TypeRegistration<Slider, Selectable> registration("Slider", [](auto& t) {
  t.field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect)
      .field("direction", &Slider::direction)
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .property("value", &Slider::value, &Slider::setValueWithoutNotify)
      .field("onValueChanged", &Slider::onValueChanged);
});
}  // namespace

}  // namespace engine
