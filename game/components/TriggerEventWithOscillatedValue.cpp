/*
 * Builds a looping sequence of two linear tweens on activation and passes each step's value to the
 * listeners.
 */
#include "game/components/TriggerEventWithOscillatedValue.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace vandoly {

void TriggerEventWithOscillatedValue::onActivate() {
  // Copied, so a later change to `value` leaves a running swing as it is and counts from the next
  // activation.
  const float start = value;
  const float half = duration / 2.0f;
  auto emit = [this](float v) { listeners.invoke(v); };
  engine::Sequence& swing = engine::Tweens::sequence();
  // With value 0.2 and duration 2, the first second rises from 0.2 to 1 and the next falls from 1
  // to 0.
  swing.append(engine::Tweens::to([start] { return start; }, emit, 1.0f, half).setEase(engine::Ease::Linear))
      .append(engine::Tweens::to([] { return 1.0f; }, emit, 0.0f, half).setEase(engine::Ease::Linear));
  swing.setLoops(-1).setTarget(this);
}

namespace {
using R = TriggerEventWithOscillatedValue;
const engine::TypeRegistration<R, engine::Behaviour> registration("TriggerEventWithOscillatedValue", [](auto& t) {
  t.field("value", &R::value).field("duration", &R::duration).field("listeners", &R::listeners);
});
}  // namespace

}  // namespace vandoly
