/*
 * Activates a list of objects after a wait begun on activation. waitThenAct either calls act
 * itself or sets pending_, which hands the act over to onLateUpdate.
 */
#include "game/components/EnableSceneObjectOnFrameUpdate.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/ComponentSwitching.h"

namespace vandoly {

void EnableSceneObjectOnFrameUpdate::onActivate() {
  // Waiting for AfterAnimation ignores how far the count exceeds 1: a count of 3 still acts in the
  // next late update.
  startRoutine(waitThenAct(type, frameCountToWait, pending_, [this] { act(); }));
}

void EnableSceneObjectOnFrameUpdate::onLateUpdate() {
  if (!pending_) return;
  pending_ = false;
  act();
}

void EnableSceneObjectOnFrameUpdate::act() { ComponentSwitching::setActive(nullptr, objects, true); }

namespace {
using R = EnableSceneObjectOnFrameUpdate;
const engine::TypeRegistration<R, engine::Behaviour> registration("EnableSceneObjectOnFrameUpdate", [](auto& t) {
  t.field("objects", &R::objects)
      .field("type", &R::type)
      .field("frameCountToWait", &R::frameCountToWait)
      .field("notes", &R::notes);
});
}  // namespace

}  // namespace vandoly
