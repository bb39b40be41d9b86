/*
 * Takes the target's position to the screen and back out as a camera ray, so the test follows what
 * lies under that screen point. Needs the camera that onStart fetches; without it or a target, a
 * step does nothing.
 */
#include "game/components/TriggerEventOnRaycastCollisionFromScreen.h"

#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Physics.h"

namespace vandoly {

void TriggerEventOnRaycastCollisionFromScreen::onFixedUpdate() {
  if (!target || !camera) return;
  const engine::Vec3 screenPoint = camera->worldToScreenPoint(target->position());
  // The cast comes before the fireOnlyOnce check, so lastHitValue stays current after reporting
  // has ended.
  lastHitValue =
      engine::Physics::raycast(camera->screenPointToRay(screenPoint), hitInfo, engine::Physics::kInfinity, layerMask);
  if (fireOnlyOnce && fireCount > 0) return;
  // Misses count too: with fireOnlyOnce, a first step that misses uses up the single report.
  ++fireCount;
  valueListeners.invoke(lastHitValue);
  // A hit without a transform reaches valueListeners only.
  if (lastHitValue)
    if (engine::Transform* hit = hitInfo.transform()) targetListeners.invoke(hit);
}

namespace {
using R = TriggerEventOnRaycastCollisionFromScreen;
const engine::TypeRegistration<R, engine::Behaviour> registration(
    "TriggerEventOnRaycastCollisionFromScreen", [](auto& t) {
      t.field("target", &R::target)
          .field("fireOnlyOnce", &R::fireOnlyOnce)
          .field("extendedLength", &R::extendedLength)
          .field("valueListeners", &R::valueListeners)
          .field("targetListeners", &R::targetListeners)
          .field("layerMask", &R::layerMask);
    });
}  // namespace

}  // namespace vandoly
