/*
 * Forwards touch toggles from the level's touch source to the listeners, filtered by one flag for
 * each direction. The same handler serves live toggles and the optional report at start.
 */
#include "game/components/TriggerEventOnTouch.h"

#include "engine/core/TypeRegistry.h"
#include "game/components/LevelTouchSource.h"

namespace vandoly {

void TriggerEventOnTouch::onStart() {
  source_ = levelTouchSource(transform());
  if (!source_) return;
  source_->touchToggleListeners.add(this, &TriggerEventOnTouch::handleTouchToggled);
  // The present state passes the same filter: with the finger up at start, listeners are called
  // only if notifyOfTouchUp is set.
  if (tryTriggerEventOnEnable) handleTouchToggled(source_->touchDown);
}

void TriggerEventOnTouch::onDeactivate() {
  // source_ is null when onStart found no touch source, and then there is nothing to unsubscribe.
  if (source_) source_->touchToggleListeners.remove(this, &TriggerEventOnTouch::handleTouchToggled);
}

void TriggerEventOnTouch::handleTouchToggled(bool down) {
  if (down ? notifyOfTouchDown : notifyOfTouchUp) listeners.invoke();
}

namespace {
using R = TriggerEventOnTouch;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventOnTouch", [](auto& t) {
  t.field("listeners", &R::listeners)
      .field("notifyOfTouchDown", &R::notifyOfTouchDown)
      .field("notifyOfTouchUp", &R::notifyOfTouchUp)
      .field("tryTriggerEventOnEnable", &R::tryTriggerEventOnEnable);
});
}  // namespace

}  // namespace vandoly
