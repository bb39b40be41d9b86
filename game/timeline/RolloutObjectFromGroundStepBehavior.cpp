/*
 * Moves the object off by the offset, then tweens it back to where it stood.
 */
#include "game/timeline/RolloutObjectFromGroundStepBehavior.h"

#include "engine/tween/TransformTweens.h"

namespace vandoly {

void RolloutObjectFromGroundStepBehavior::handleActiveStateChange(bool isActive) {
  if (!isActive || !obj) return;
  obj->setActive(true);
  engine::Transform& t = obj->transform();
  // Read before the shift, because it is the tween's end point.
  const engine::Vec3 place = t.position();
  t.setPosition(place + fromDelta);
  engine::TransformTweens::move(t, place, kRolloutDuration);
}

}  // namespace vandoly
