/*
 * Builds an alpha fade for a canvas graphic, in either direction.
 */
#include "game/components/TweenUIFadeIn.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TweenUIFadeIn, TweenBehavior> registration("TweenUIFadeIn", [](auto& t) {
  t.field("graphic", &TweenUIFadeIn::graphic)
      .field("duration", &TweenUIFadeIn::duration)
      .field("ease", &TweenUIFadeIn::ease)
      .field("endValue", &TweenUIFadeIn::endValue)
      .field("from", &TweenUIFadeIn::from);
});

}  // namespace

engine::Tween* TweenUIFadeIn::getTween() {
  if (!graphic) return noTarget();
  engine::Tween& tween = engine::UiTweens::fade(*graphic, endValue, duration);
  // With `endValue` 0 and a graphic at alpha 1, this makes it start at 0 and rise to 1; without
  // `from` it falls from 1 to 0.
  if (from) tween.from();
  return &tween.setEase(ease);
}

}  // namespace vandoly
