/*
 * Waits in a routine, then activates the main object and the additional ones.
 */
#include "game/components/DelayedEnableSceneObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"

namespace vandoly {

// Activation starts this wait, so the component has to sit on an object that is already active,
// not on one it should wake.
engine::Routine DelayedEnableSceneObject::run() {
  co_await engine::waitSeconds(delay);
  ComponentSwitching::setActive(sceneObject.get(), additionalObjects, true);
}

namespace {
using R = DelayedEnableSceneObject;
const engine::TypeRegistration<R, engine::Behaviour> registration("DelayedEnableSceneObject", [](auto& t) {
  t.field("delay", &R::delay).field("sceneObject", &R::sceneObject).field("additionalObjects", &R::additionalObjects);
});
}  // namespace

}  // namespace vandoly
