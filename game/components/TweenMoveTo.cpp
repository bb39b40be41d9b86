/*
 * Builds a move whose end point is the own object's position, so placing that object sets the
 * destination.
 */
#include "game/components/TweenMoveTo.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TweenMoveTo, TransformTweenBehavior> registration("TweenMoveTo");

}  // namespace

engine::Tween* TweenMoveTo::getTween() {
  if (!target) return noTarget();
  // Here both sides are local: each position counts from its own parent, so different parents can
  // mean different places.
  if (localSpace) return finish(engine::TransformTweens::localMove(*target, transform().localPosition(), duration));
  return finish(engine::TransformTweens::move(*target, transform().position(), duration));
}

}  // namespace vandoly
