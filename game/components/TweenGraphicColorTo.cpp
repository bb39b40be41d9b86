/*
 * Builds a tween that takes a canvas graphic to a set colour, and registers the component with its
 * four fields by name.
 */
#include "game/components/TweenGraphicColorTo.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/UiTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TweenGraphicColorTo, TweenBehavior> registration("TweenGraphicColorTo", [](auto& t) {
  t.field("target", &TweenGraphicColorTo::target)
      .field("color", &TweenGraphicColorTo::color)
      .field("duration", &TweenGraphicColorTo::duration)
      .field("ease", &TweenGraphicColorTo::ease);
});

}  // namespace

engine::Tween* TweenGraphicColorTo::getTween() {
  // Has to come first, since the next line dereferences `target`.
  if (!target) return noTarget();
  return &engine::UiTweens::color(*target, color, duration).setEase(ease);
}

}  // namespace vandoly
