/*
 * Shooting and resetting share one placement step and differ in whether the body ends up
 * kinematic.
 */
#include "game/timeline/ProjectileShot.h"

#include "engine/math/Random.h"

namespace vandoly {

void ProjectileShot::place(bool kinematic) {
  engine::Rigidbody* body = shotTransform.get();
  if (!body) return;
  if (shotOrigin) body->setPosition(shotOrigin->position());
  body->setIsKinematic(kinematic);
  body->setVelocity(engine::Vec3{0.0f});
  body->setAngularVelocity(engine::Vec3{0.0f});
}

void ProjectileShot::shoot() {
  // Has to come before the impulse: a kinematic body does not respond to forces.
  place(false);
  engine::Rigidbody* body = shotTransform.get();
  if (!body) return;
  engine::Vec3 impulse = force;
  // With force (0, 10, 0) and scale 0.8, y lands between 8 and 10.
  if (accuracyScale < 1.0f)
    for (int axis = 0; axis < 3; ++axis) impulse[axis] *= engine::Random::shared().range(accuracyScale, 1.0f);
  body->addForce(impulse, engine::ForceMode::Impulse);
}

void ProjectileShot::reset() { place(true); }

}  // namespace vandoly
