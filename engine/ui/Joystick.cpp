/*
 * Press and drag events share one path that turns the pointer position into a normalised input_
 * and moves the handle to match. The axis getters derive their values from input_ on each call,
 * and both release and deactivation reset it.
 */
#include "engine/ui/Joystick.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSpace.h"

namespace engine {
namespace {
// Zero is passed through unchanged, so a centred axis reads 0 whatever math::sign returns for it.
float snapped(float value, bool snap) { return snap && value != 0.0f ? math::sign(value) : value; }
}  // namespace

// Snapping happens on reading only: input_ keeps the analogue value, so the handle still follows
// the pointer smoothly.
float Joystick::horizontal() const { return snapped(input_.x, snapX); }
float Joystick::vertical() const { return snapped(input_.y, snapY); }

void Joystick::onPointerDown(PointerEventData& event) { onDrag(event); }

void Joystick::onDrag(PointerEventData& event) {
  RectTransform& area = background ? *background : RectTransform::of(object());
  Vec2 local;
  // If the position cannot be mapped onto the rectangle, the previous input and handle position
  // stay.
  if (!UiSpace::screenPointToLocalPointInRectangle(area, event.position, event.pressEventCamera(), local)) return;
  const Rect r = area.rect();
  const Vec2 radius = r.size() * 0.5f;
  // An empty rectangle would make the division below divide by zero.
  if (radius.x <= 0.0f || radius.y <= 0.0f) return;
  Vec2 input = (local - r.center()) / radius;
  // The unused axis is dropped before measuring, so it counts neither towards the dead zone nor
  // the clamping.
  if (axisOptions == AxisOptions::Horizontal) input.y = 0.0f;
  if (axisOptions == AxisOptions::Vertical) input.x = 0.0f;
  // With a radius of 100, an offset of 50 gives 0.5 and one of 150 gives 1.5, cut to 1. Lengths
  // beyond the dead zone are not rescaled: with deadZone 0.1, 0.2 stays 0.2.
  const float length = math::magnitude(input);
  if (length <= deadZone)
    input = Vec2(0.0f);
  else if (length > 1.0f)
    input /= length;
  input_ = input;
  if (RectTransform* h = handle.get()) h->setAnchoredPosition(input_ * radius * handleRange);
}

void Joystick::onPointerUp(PointerEventData&) { release(); }
void Joystick::onDeactivate() { release(); }

void Joystick::release() {
  input_ = Vec2(0.0f);
  if (RectTransform* h = handle.get()) h->setAnchoredPosition(Vec2(0.0f));
}

namespace {
const TypeRegistration<Joystick, Behaviour> registration("Joystick", [](auto& t) {
  t.field("handleRange", &Joystick::handleRange)
      .field("deadZone", &Joystick::deadZone)
      .field("axisOptions", &Joystick::axisOptions)
      .field("snapX", &Joystick::snapX)
      .field("snapY", &Joystick::snapY)
      .field("background", &Joystick::background)
      .field("handle", &Joystick::handle);
});
}  // namespace

}  // namespace engine
