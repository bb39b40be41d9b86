/*
 * Advances the target each frame; with localSpace the direction is turned anew every time, so the
 * path follows the target's rotation.
 */
#include "game/components/MoveConstantly.h"

#include "engine/runtime/Time.h"

namespace vandoly {

void MoveConstantly::onUpdate() {
  if (!target) return;
  const engine::Vec3 delta = localSpace ? target->transformVector(moveDelta) : moveDelta;
  target->setPosition(target->position() + delta * multiplier * engine::Time::deltaTime());
}

}  // namespace vandoly
