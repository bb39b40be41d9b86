/*
 * Picks a new orientation at each activation.
 */
#include "game/components/RotateRandomly.h"

#include "engine/math/Rotation.h"
#include "game/common/RandomUtils.h"

namespace vandoly {

void RotateRandomly::onActivate() {
  if (!rotatedObject) return;
  // Separate statements fix the order of the draws; as arguments of one call, their order would be
  // unspecified.
  const float x = RandomUtils::getRange(minRotation.x, maxRotation.x);
  const float y = RandomUtils::getRange(minRotation.y, maxRotation.y);
  const float z = RandomUtils::getRange(minRotation.z, maxRotation.z);
  rotatedObject->setRotation(engine::math::fromEuler(x, y, z));
}

}  // namespace vandoly
