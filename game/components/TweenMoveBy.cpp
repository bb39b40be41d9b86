/*
 * Builds a move whose offset is the own object's position, read when getTween() runs.
 */
#include "game/components/TweenMoveBy.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TweenMoveBy, TransformTweenBehavior> registration("TweenMoveBy");

}  // namespace

engine::Tween* TweenMoveBy::getTween() {
  if (!target) return noTarget();
  // With the own object at local (0, 2, 0), the target goes 2 units along y from where it stands.
  if (localSpace) return finish(engine::TransformTweens::blendableLocalMoveBy(*target, transform().localPosition(), duration));
  return finish(engine::TransformTweens::blendableMoveBy(*target, transform().position(), duration));
}

}  // namespace vandoly
