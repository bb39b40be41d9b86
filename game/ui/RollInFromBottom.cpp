/*
 * Shifts the element vertically when it starts and tweens it back to where it was.
 */
#include "game/ui/RollInFromBottom.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<RollInFromBottom, engine::Behaviour> registration("RollInFromBottom", [](auto& t) {
  t.field("yOffset", &RollInFromBottom::yOffset)
      .field("delay", &RollInFromBottom::delay)
      .field("duration", &RollInFromBottom::duration)
      .field("ease", &RollInFromBottom::ease);
});

}  // namespace

void RollInFromBottom::onStart() {
  engine::RectTransform& rect = engine::RectTransform::of(object());
  // Must be read before the shift, since it is the tween's target. With y = 40 and yOffset = -300
  // the element starts at -260 and returns to 40.
  const engine::Vec2 home = rect.anchoredPosition();
  rect.setAnchoredPosition({home.x, home.y + yOffset});
  engine::UiTweens::anchorPosY(rect, home.y, duration).setDelay(delay).setEase(ease);
}

}  // namespace vandoly
