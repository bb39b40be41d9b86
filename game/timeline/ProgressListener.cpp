/*
 * Polls a provider in the chosen phase, shapes its value and sends it to the listeners.
 */
#include "game/timeline/ProgressListener.h"

#include "engine/runtime/Time.h"
#include "engine/tween/Easing.h"

namespace vandoly {

void ProgressListener::onActivate() {
  if (updateType == UpdateType::EndOfFrame) startRoutine(doTickAtEndOfFrames());
}

engine::Routine ProgressListener::doTickAtEndOfFrames() {
  for (;;) {
    co_await engine::endOfFrame();
    tick();
  }
}

void ProgressListener::tick() {
  if (!enabled() || !progressProvder) return;
  float p = progressProvder->getProgress();
  if (p == lastProgress) return;
  lastProgress = p;
  if (ease != engine::Ease::Linear) p = engine::Easing::easedValue(0.0f, 1.0f, p, ease);
  float value = offset + p * multiplier;
  if (applyTimeScale) {
    value *= engine::Time::deltaTime();
    // Stores the scaled value instead of the raw one: 0.5 at 0.02 s leaves 0.01, so an unchanged
    // 0.5 still fires next tick.
    lastProgress = value;
  }
  listeners.invoke(value);
}

}  // namespace vandoly
