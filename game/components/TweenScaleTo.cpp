/*
 * Builds a tween to the own object's local scale; with no choice of space, it extends
 * TweenBehavior directly and registers its own fields.
 */
#include "game/components/TweenScaleTo.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TweenScaleTo, TweenBehavior> registration("TweenScaleTo", [](auto& t) {
  t.field("target", &TweenScaleTo::target).field("duration", &TweenScaleTo::duration).field("ease", &TweenScaleTo::ease);
});

}  // namespace

engine::Tween* TweenScaleTo::getTween() {
  // Guards the dereference of `target` in the next line.
  if (!target) return noTarget();
  return &engine::TransformTweens::scale(*target, transform().localScale(), duration).setEase(ease);
}

}  // namespace vandoly
