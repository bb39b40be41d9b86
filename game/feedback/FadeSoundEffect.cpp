/*
 * Hands a fade to a PlaySoundModel through a routine that each activation starts.
 */
#include "game/feedback/FadeSoundEffect.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<FadeSoundEffect, engine::Behaviour> registration("FadeSoundEffect", [](auto& t) {
  t.field("soundModel", &FadeSoundEffect::soundModel)
      .field("volume", &FadeSoundEffect::volume)
      .field("delay", &FadeSoundEffect::delay)
      .field("duration", &FadeSoundEffect::duration);
});

}  // namespace

void FadeSoundEffect::onActivate() { startRoutine(doFadeAtEndOfFrame()); }

engine::Routine FadeSoundEffect::doFadeAtEndOfFrame() {
  co_await engine::endOfFrame();
  // The model is tested after the wait, not before it, so a reference that became empty during the
  // frame is skipped.
  if (soundModel) soundModel->fadeTo(volume, duration, delay);
}

}  // namespace vandoly
