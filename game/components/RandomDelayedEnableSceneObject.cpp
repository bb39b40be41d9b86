/*
 * Waits a random time, then switches on one object and a list of further ones.
 */
#include "game/components/RandomDelayedEnableSceneObject.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/RandomUtils.h"
#include "game/components/ComponentSwitching.h"

namespace vandoly {

engine::Routine RandomDelayedEnableSceneObject::run() {
  // Drawn once per run, so the bounds are read before the wait.
  co_await engine::waitSeconds(RandomUtils::getRange(minDelay, maxDelay));
  // The objects are read after the wait, so a change made to them during the delay still counts.
  ComponentSwitching::setActive(sceneObject.get(), additionalObjects, true);
}

namespace {
using R = RandomDelayedEnableSceneObject;
const engine::TypeRegistration<R, engine::Behaviour> registration("RandomDelayedEnableSceneObject", [](auto& t) {
  t.field("minDelay", &R::minDelay)
      .field("maxDelay", &R::maxDelay)
      .field("sceneObject", &R::sceneObject)
      .field("additionalObjects", &R::additionalObjects);
});
}  // namespace

}  // namespace vandoly
