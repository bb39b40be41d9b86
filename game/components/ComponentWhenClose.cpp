/*
 * Tests the distance each frame, switches the components when the test holds, and registers the
 * settings that the enabling and disabling variants share.
 */
#include "game/components/ComponentWhenClose.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"
#include "game/components/Proximity.h"

namespace vandoly {

void ComponentWhenClose::onUpdate() {
  // The two transforms must be checked here because they are dereferenced just below.
  if ((pickedUp && !allowPickingUpMoreThanOnce) || !hand || !target) return;
  if (!Proximity::holds(*hand, *target, distance, ignoreXAxisDistance, ignoreYAxisDistance, ignoreZAxisDistance,
                        whenFar))
    return;
  // Nothing in this class clears the flag, so enabling the component again does not rearm it
  // unless repeats are allowed.
  pickedUp = true;
  // enable_ is fixed by the derived type's constructor and is not among the registered fields.
  ComponentSwitching::setEnabled(component.get(), additionalComponents, enable_);
  if (disableThisWhenPickedUp) setEnabled(false);
}

namespace {
using R = ComponentWhenClose;
const engine::TypeRegistration<R, engine::Behaviour> registration("ComponentWhenClose", [](auto& t) {
  t.field("hand", &R::hand)
      .field("target", &R::target)
      .field("distance", &R::distance)
      .field("allowPickingUpMoreThanOnce", &R::allowPickingUpMoreThanOnce)
      .field("disableThisWhenPickedUp", &R::disableThisWhenPickedUp)
      .field("component", &R::component)
      .field("additionalComponents", &R::additionalComponents)
      .field("ignoreXAxisDistance", &R::ignoreXAxisDistance)
      .field("ignoreYAxisDistance", &R::ignoreYAxisDistance)
      .field("ignoreZAxisDistance", &R::ignoreZAxisDistance)
      .field("whenFar", &R::whenFar);
});
}  // namespace

}  // namespace vandoly
