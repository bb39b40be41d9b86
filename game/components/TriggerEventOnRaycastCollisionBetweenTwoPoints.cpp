/*
 * Casts one ray per physics step between two transforms and turns the result into two signals: a
 * plain one that can be limited to a single firing, and a boolean one that is not limited.
 */
#include "game/components/TriggerEventOnRaycastCollisionBetweenTwoPoints.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"

namespace vandoly {

void TriggerEventOnRaycastCollisionBetweenTwoPoints::onFixedUpdate() {
  if (!from || !to) return;
  const engine::Vec3 start = from->position();
  engine::Vec3 end = to->position();
  const engine::Vec3 along = end - start;
  const float length = glm::length(along);
  // The length check avoids dividing by zero when both points coincide. Points 4 apart with
  // extendedLength 1 give a ray of length 5.
  if (extendedLength > 0.0f && length > 0.0f) end += along / length * extendedLength;
  const engine::Vec3 ray = end - start;
  const float distance = glm::length(ray);
  // The direction is passed at unit length with the reach given separately. A ray of zero length
  // counts as a miss, which fires when `reverse` is set.
  const bool hit = distance > 0.0f && engine::Physics::raycast(start, ray / distance, distance, layerMask);
  // Equality means the unwanted result: a miss without `reverse`, or a hit with it.
  if (hit == reverse) {
    if (hit) valueListeners.invoke(false);
    return;
  }
  fire();
  valueListeners.invoke(true);
}

void TriggerEventOnRaycastCollisionBetweenTwoPoints::fire() {
  // The limit covers `listeners` only; valueListeners still hear true on later steps.
  if (fireOnlyOnce && fireCount > 0) return;
  ++fireCount;
  listeners.invoke();
}

namespace {
using R = TriggerEventOnRaycastCollisionBetweenTwoPoints;
const engine::TypeRegistration<R, engine::Behaviour> registration(
    "TriggerEventOnRaycastCollisionBetweenTwoPoints", [](auto& t) {
      t.field("from", &R::from)
          .field("to", &R::to)
          .field("extendedLength", &R::extendedLength)
          .field("layerMask", &R::layerMask)
          .field("reverse", &R::reverse)
          .field("fireOnlyOnce", &R::fireOnlyOnce)
          .field("listeners", &R::listeners)
          .field("valueListeners", &R::valueListeners);
    });
}  // namespace

}  // namespace vandoly
