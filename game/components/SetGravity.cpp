/*
 * Tweens the one global gravity value through a getter and a setter.
 */
#include "game/components/SetGravity.h"

#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"

namespace vandoly {

void SetGravity::onActivate() {
  // Read before the tween starts, because the tween overwrites the same global value.
  originalGravity = engine::Physics::gravity();
  tween = engine::Tweens::to([] { return engine::Physics::gravity(); },
                             [](engine::Vec3 g) { engine::Physics::setGravity(g); }, targetGravity, duration)
              .setTarget(this);
}

void SetGravity::onDeactivate() {
  if (!restoreOnDisable) return;
  engine::Physics::setGravity(originalGravity);
  // Killed so that no later tween step overwrites the restored gravity.
  tween.kill();
}

}  // namespace vandoly
