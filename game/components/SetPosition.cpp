/*
 * Copies this object's position once per activation; rotation and scale stay untouched.
 */
#include "game/components/SetPosition.h"

namespace vandoly {

void SetPosition::onActivate() {
  if (!targetTransform) return;
  // Local numbers are copied as they are, so differing parents give differing world positions.
  if (localSpace)
    targetTransform->setLocalPosition(transform().localPosition());
  else
    targetTransform->setPosition(transform().position());
}

}  // namespace vandoly
