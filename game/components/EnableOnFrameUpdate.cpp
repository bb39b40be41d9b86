/*
 * Enables one component after a wait begun on activation. waitThenAct either calls act itself or
 * sets pending_, which leaves the act to onLateUpdate.
 */
#include "game/components/EnableOnFrameUpdate.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

void EnableOnFrameUpdate::onActivate() {
  startRoutine(waitThenAct(type, frameCountToWait, pending_, [this] { act(); }));
}

void EnableOnFrameUpdate::onLateUpdate() {
  if (!pending_) return;
  // Cleared so that one activation acts in one late update only, not in each that follows.
  pending_ = false;
  act();
}

void EnableOnFrameUpdate::act() {
  if (component) component->setEnabled(true);
}

namespace {
using R = EnableOnFrameUpdate;
const engine::TypeRegistration<R, engine::Behaviour> registration("EnableOnFrameUpdate", [](auto& t) {
  t.field("component", &R::component)
      .field("type", &R::type)
      .field("frameCountToWait", &R::frameCountToWait)
      .field("notes", &R::notes);
});
}  // namespace

}  // namespace vandoly
