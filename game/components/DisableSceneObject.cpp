/*
 * Deactivates the main object and the additional ones, either on activation or through the
 * registered operation.
 */
#include "game/components/DisableSceneObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"

namespace vandoly {

void DisableSceneObject::onActivate() {
  disableSceneObject();
  // Stands here and not in disableSceneObject, so calling the operation directly leaves this
  // component's own enabled state alone.
  if (autoDistableThisComponentRightAfterBecomingEnabled) setEnabled(false);
}

void DisableSceneObject::disableSceneObject() { ComponentSwitching::setActive(obj.get(), additionalObjects, false); }

namespace {
using R = DisableSceneObject;
const engine::TypeRegistration<R, engine::Behaviour> registration("DisableSceneObject", [](auto& t) {
  t.field("obj", &R::obj)
      .field("autoDistableThisComponentRightAfterBecomingEnabled",
             &R::autoDistableThisComponentRightAfterBecomingEnabled)
      .field("additionalObjects", &R::additionalObjects)
      .operation("disableSceneObject", &R::disableSceneObject);
});
}  // namespace

}  // namespace vandoly
