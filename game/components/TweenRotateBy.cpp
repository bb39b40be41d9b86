/*
 * Builds a turn whose amount is the own object's local Euler angles, whichever space the target
 * turns in.
 */
#include "game/components/TweenRotateBy.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<TweenRotateBy, TransformTweenBehavior> registration("TweenRotateBy");

}  // namespace

engine::Tween* TweenRotateBy::getTween() {
  if (!target) return noTarget();
  // Read once for both branches: `localSpace` selects which rotation of the target changes, not
  // where the angles come from.
  const engine::Vec3 angles = transform().localEulerAngles();
  if (localSpace) return finish(engine::TransformTweens::blendableLocalRotateBy(*target, angles, duration));
  return finish(engine::TransformTweens::blendableRotateBy(*target, angles, duration, engine::RotateMode::Fast));
}

}  // namespace vandoly
