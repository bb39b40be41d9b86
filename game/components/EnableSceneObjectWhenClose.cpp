/*
 * Polls the distance every frame and activates the object while the test holds, so an object
 * switched off elsewhere comes back on the next update.
 */
#include "game/components/EnableSceneObjectWhenClose.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/Proximity.h"

namespace vandoly {

void EnableSceneObjectWhenClose::onUpdate() {
  if (!movedObject || !target || !objToEnable) return;
  // With distance 2 and an offset of (3, 0, 1), the full distance is about 3.16 and not close;
  // ignoring X leaves 1, which is. At exactly 2 neither the near nor the far test holds.
  if (Proximity::holds(*movedObject, *target, distance, ignoreXAxisDistance, ignoreYAxisDistance, ignoreZAxisDistance,
                       whenFar))
    objToEnable->setActive(true);
}

namespace {
using R = EnableSceneObjectWhenClose;
const engine::TypeRegistration<R, engine::Behaviour> registration("EnableSceneObjectWhenClose", [](auto& t) {
  t.field("movedObject", &R::movedObject)
      .field("target", &R::target)
      .field("distance", &R::distance)
      .field("objToEnable", &R::objToEnable)
      .field("ignoreXAxisDistance", &R::ignoreXAxisDistance)
      .field("ignoreYAxisDistance", &R::ignoreYAxisDistance)
      .field("ignoreZAxisDistance", &R::ignoreZAxisDistance)
      .field("whenFar", &R::whenFar);
});
}  // namespace

}  // namespace vandoly
