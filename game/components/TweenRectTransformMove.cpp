/*
 * Builds a move for a canvas element, either of its anchored position or of its world position,
 * then applies the same ease and relative setting to both kinds.
 */
#include "game/components/TweenRectTransformMove.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TweenRectTransformMove, TweenBehavior> registration(
    "TweenRectTransformMove", [](auto& t) {
      t.field("target", &TweenRectTransformMove::target)
          .field("position", &TweenRectTransformMove::position)
          .field("duration", &TweenRectTransformMove::duration)
          .field("ease", &TweenRectTransformMove::ease)
          .field("relative", &TweenRectTransformMove::relative)
          .field("anchor", &TweenRectTransformMove::anchor);
    });

}  // namespace

engine::Tween* TweenRectTransformMove::getTween() {
  if (!target) return noTarget();
  // The cast gives both branches the type engine::Tween, so one reference can hold either. The
  // anchored branch drops z: a `position` of (10, 20, 5) becomes (10, 20).
  engine::Tween& tween = anchor ? static_cast<engine::Tween&>(engine::UiTweens::anchorPos(*target, {position.x, position.y}, duration))
                                : engine::TransformTweens::move(target->transform(), position, duration);
  return &tween.setEase(ease).setRelative(relative);
}

}  // namespace vandoly
