/*
 * Activates the single object and the additional ones together, on activation or through the
 * operation by name.
 */
#include "game/components/EnableSceneObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"

namespace vandoly {

void EnableSceneObject::onActivate() {
  enableSceneObject();
  // Runs after the switching and turns off this component, not the objects it activated. Calling
  // the operation by name does not reach this line.
  if (autoDistableThisComponentRightAfterBecomingEnabled) setEnabled(false);
}

void EnableSceneObject::enableSceneObject() { ComponentSwitching::setActive(obj.get(), additionalObjects, true); }

namespace {
using R = EnableSceneObject;
const engine::TypeRegistration<R, engine::Behaviour> registration("EnableSceneObject", [](auto& t) {
  t.field("obj", &R::obj)
      .field("autoDistableThisComponentRightAfterBecomingEnabled",
             &R::autoDistableThisComponentRightAfterBecomingEnabled)
      .field("additionalObjects", &R::additionalObjects)
      .operation("enableSceneObject", &R::enableSceneObject);
});
}  // namespace

}  // namespace vandoly
