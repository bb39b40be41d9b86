/*
 * Waits in a routine, then deactivates one object and, if asked, switches itself off.
 */
#include "game/components/DelayedDisableSceneObject.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

engine::Routine DelayedDisableSceneObject::run() {
  co_await engine::waitSeconds(delay);
  // Tested after the wait, not before, because the object may have been destroyed in the meantime.
  if (sceneObject) sceneObject->setActive(false);
  if (disableThisWhenFinished) setEnabled(false);
}

namespace {
using R = DelayedDisableSceneObject;
const engine::TypeRegistration<R, engine::Behaviour> registration("DelayedDisableSceneObject", [](auto& t) {
  t.field("delay", &R::delay)
      .field("sceneObject", &R::sceneObject)
      .field("disableThisWhenFinished", &R::disableThisWhenFinished);
});
}  // namespace

}  // namespace vandoly
