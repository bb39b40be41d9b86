/*
 * Starts one endless tween sequence that moves the element out and back around the place it had on
 * start.
 */
#include "game/ui/PointArrowUIAnimatonEffect.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PointArrowUIAnimatonEffect, engine::Behaviour> registration(
    "PointArrowUIAnimatonEffect",
    [](auto& t) { t.field("pointingDirection", &PointArrowUIAnimatonEffect::pointingDirection); });

}  // namespace

void PointArrowUIAnimatonEffect::onStart() {
  engine::RectTransform& rect = engine::RectTransform::of(object());
  // Both legs are built from this one position, so no offset builds up over the rounds: from (10,
  // 0) with a direction of (0, 20) the arrow goes to (10, 20) and returns to (10, 0).
  const engine::Vec2 start = rect.anchoredPosition();
  engine::Sequence& loop = engine::Tweens::sequence();
  loop.append(engine::UiTweens::anchorPos(rect, start + pointingDirection, 0.5f).setEase(engine::Ease::InSine))
      .append(engine::UiTweens::anchorPos(rect, start, 1.0f).setEase(engine::Ease::OutSine));
  loop.setLoops(-1);
}

}  // namespace vandoly
