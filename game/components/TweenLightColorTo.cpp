/*
 * Builds a colour tween for a light from the component's registered fields, going through
 * RenderTweens where a canvas graphic would need UiTweens.
 */
#include "game/components/TweenLightColorTo.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/RenderTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TweenLightColorTo, TweenBehavior> registration("TweenLightColorTo", [](auto& t) {
  t.field("target", &TweenLightColorTo::target)
      .field("color", &TweenLightColorTo::color)
      .field("duration", &TweenLightColorTo::duration)
      .field("ease", &TweenLightColorTo::ease);
});

}  // namespace

engine::Tween* TweenLightColorTo::getTween() {
  // An unset light ends here, before `*target` is evaluated below.
  if (!target) return noTarget();
  return &engine::RenderTweens::color(*target, color, duration).setEase(ease);
}

}  // namespace vandoly
