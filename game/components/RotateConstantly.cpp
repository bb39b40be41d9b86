/*
 * Turns the target a little each frame, scaled by frame time.
 */
#include "game/components/RotateConstantly.h"

#include "engine/math/Rotation.h"
#include "engine/runtime/Time.h"

namespace vandoly {

void RotateConstantly::onUpdate() {
  if (!target) return;
  // With 90 degrees, multiplier 2 and a frame of 0.02 seconds, the step is 3.6 degrees.
  const engine::Quat step = engine::math::fromEuler(angleDelta * multiplier * engine::Time::deltaTime());
  if (localSpace)
    target->setLocalRotation(target->localRotation() * step);
  else
    target->setRotation(target->rotation() * step);
}

}  // namespace vandoly
