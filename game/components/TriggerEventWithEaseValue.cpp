/*
 * Runs a tween whose steps go through setValue, which stores the raw value in `from` and sends it
 * on, eased a second time if valueEase asks for it.
 */
#include "game/components/TriggerEventWithEaseValue.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace vandoly {

void TriggerEventWithEaseValue::trigger() {
  // The duration is not shortened for a partial run: starting with `from` at 0.4 takes the full
  // duration to reach `to`.
  tween = engine::Tweens::to([this] { return from; }, [this](float v) { setValue(v); }, to, duration)
              .setEase(ease)
              .setTarget(this);
}

void TriggerEventWithEaseValue::setValue(float v) {
  from = v;
  // With v 0.5, `to` 1 and an ease where E(0.5) is 0.25, listeners get 0.5 + 0.5 × 0.25 = 0.625.
  listeners.invoke(valueEase == engine::Ease::Linear ? v : engine::Tweens::easedValue(v, to, v, valueEase));
}

void TriggerEventWithEaseValue::onDeactivate() {
  if (killTweenOnDisable) tween.kill();
}

namespace {
using R = TriggerEventWithEaseValue;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventWithEaseValue", [](auto& t) {
  t.field("from", &R::from)
      .field("to", &R::to)
      .field("duration", &R::duration)
      .field("ease", &R::ease)
      .field("valueEase", &R::valueEase)
      .field("listeners", &R::listeners)
      .field("killTweenOnDisable", &R::killTweenOnDisable)
      .operation("trigger", &R::trigger)
      .operation("setValue", &R::setValue);
});
}  // namespace

}  // namespace vandoly
