/*
 * Builds a turn towards the own object's local rotation, as a quaternion in local space and as
 * Euler angles in world space.
 */
#include "game/components/TweenRotateTo.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TweenRotateTo, TransformTweenBehavior> registration("TweenRotateTo");

}  // namespace

engine::Tween* TweenRotateTo::getTween() {
  if (!target) return noTarget();
  if (localSpace) return finish(engine::TransformTweens::localRotateQuaternion(*target, transform().localRotation(), duration));
  // The own local angles serve as the world goal here; the own parent's rotation does not enter.
  return finish(engine::TransformTweens::rotate(*target, transform().localEulerAngles(), duration, engine::RotateMode::Fast));
}

}  // namespace vandoly
