/*
 * Checks a set of objects and switches another on when they all match; it never switches it off
 * again.
 */
#include "game/components/SceneObjectsCondition.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

engine::Routine SceneObjectsCondition::checkOnActivation() {
  if (waitForEndOfFrame) {
    co_await engine::endOfFrame();
    // Clearing the flag lets onUpdate() begin its checks and makes later activations check without
    // waiting.
    waitForEndOfFrame = false;
  }
  check();
}

void SceneObjectsCondition::onUpdate() {
  if (checkInUpdate && !waitForEndOfFrame) check();
}

void SceneObjectsCondition::check() {
  // Empty references are skipped, so a list holding nothing else passes.
  for (const auto& o : conditionSceneObjects)
    if (o && o->activeSelf() != wantActive_) return;
  if (toEnable) toEnable->setActive(true);
}

namespace {
using R = SceneObjectsCondition;
// wantActive_ is not a field: the derived class fixes it through the constructor.
const engine::TypeRegistration<R, engine::Behaviour> registration("SceneObjectsCondition", [](auto& t) {
  t.field("conditionSceneObjects", &R::conditionSceneObjects)
      .field("toEnable", &R::toEnable)
      .field("waitForEndOfFrame", &R::waitForEndOfFrame)
      .field("checkInUpdate", &R::checkInUpdate);
});
}  // namespace

}  // namespace vandoly
