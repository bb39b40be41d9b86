/*
 * Gives an object one active state on activation and the opposite one later, through the routine
 * built by waitThenAct or, when pending_ is set, in onLateUpdate; both ways end in act.
 */
#include "game/components/ToggleEnabledStateOnFrameUpdate.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {

void ToggleEnabledStateOnFrameUpdate::onActivate() {
  if (obj) obj->setActive(initialEnabledState);
  startRoutine(waitThenAct(type, frameCountToWait, pending_, [this] { act(); }));
}

void ToggleEnabledStateOnFrameUpdate::onLateUpdate() {
  if (!pending_) return;
  // Cleared before acting, so the switch is not repeated in each following late update.
  pending_ = false;
  act();
}

void ToggleEnabledStateOnFrameUpdate::act() {
  if (obj) obj->setActive(!initialEnabledState);
}

namespace {
using R = ToggleEnabledStateOnFrameUpdate;
const engine::TypeRegistration<R, engine::Behaviour> registration("ToggleEnabledStateOnFrameUpdate", [](auto& t) {
  t.field("obj", &R::obj)
      .field("type", &R::type)
      .field("frameCountToWait", &R::frameCountToWait)
      .field("initialEnabledState", &R::initialEnabledState);
});
}  // namespace

}  // namespace vandoly
