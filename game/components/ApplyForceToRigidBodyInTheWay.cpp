/*
 * Runs the shot from the physics step: the timer grows first, the ray then decides whether shoot
 * runs, and the visuals are checked last. shoot writes lastShotTimestamp and
 * hideShotVisualsWhenDue reads it to end the effect. onActivate gives the line effect its two ends
 * before a shot switches it on.
 */
#include "game/components/ApplyForceToRigidBodyInTheWay.h"

#include <cmath>

#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/runtime/Time.h"

namespace vandoly {

void ApplyForceToRigidBodyInTheWay::onActivate() {
  if (!optionalShotVisualizationEffect) return;
  optionalShotVisualizationEffect->from = from;
  optionalShotVisualizationEffect->to = to;
}

void ApplyForceToRigidBodyInTheWay::onFixedUpdate() {
  accumulatedTimeSinceLastShot += engine::Time::fixedDeltaTime();
  if (from && to) {
    const engine::Vec3 direction = engine::math::normalized(to->position() - from->position());
    engine::RaycastHit hit;
    if (engine::Physics::raycast(from->position(), direction, hit, shotMaxDistance,
                                 engine::LayerMask::allExcept(2))) {
      engine::Rigidbody* body = hit.rigidbody.get();
      // The test is strict, so a timer equal to the delay waits for a later step.
      if (body && accumulatedTimeSinceLastShot > delayBetweenShots) shoot(*body, hit.point, direction);
    }
  }
  // Stands outside the ray test so the visuals also go off when no body is on the line.
  hideShotVisualsWhenDue();
}

// With a delay of 0.5 a timer of 1.25 becomes 0.25: shots missed while the line was clear are
// dropped, not fired in a burst.
void ApplyForceToRigidBodyInTheWay::shoot(engine::Rigidbody& body, const engine::Vec3& point,
                                          const engine::Vec3& direction) {
  // A remainder by a delay of 0 would be NaN and stop the shots for good.
  accumulatedTimeSinceLastShot =
      delayBetweenShots > 0.0f ? std::fmod(accumulatedTimeSinceLastShot, delayBetweenShots) : 0.0f;
  body.addForceAtPosition(direction * forceMagnitude, point, forceMode);
  if (optionalShotVisualizationEffect) optionalShotVisualizationEffect->setEnabled(true);
  if (optionalCustomShotVisualizationEffect) optionalCustomShotVisualizationEffect->setActive(true);
  lastShotTimestamp = engine::Time::time();
}

void ApplyForceToRigidBodyInTheWay::hideShotVisualsWhenDue() {
  // Each shot renews the timestamp, so shots 0.1 s apart keep a 0.15 s effect on without a break.
  if (engine::Time::time() - lastShotTimestamp <= optionalShotEffectDuration) return;
  if (optionalShotVisualizationEffect && optionalShotVisualizationEffect->enabled())
    optionalShotVisualizationEffect->setEnabled(false);
  if (optionalCustomShotVisualizationEffect && optionalCustomShotVisualizationEffect->activeSelf())
    optionalCustomShotVisualizationEffect->setActive(false);
}

}  // namespace vandoly
