/*
 * Each activation starts a routine that waits for the end of the frame and then passes the pitch
 * change to the sound model.
 */
#include "game/feedback/SetSoundModelPitch.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetSoundModelPitch, engine::Behaviour> registration("SetSoundModelPitch", [](auto& t) {
  t.field("soundModel", &SetSoundModelPitch::soundModel)
      .field("pitch", &SetSoundModelPitch::pitch)
      .field("delay", &SetSoundModelPitch::delay)
      .field("duration", &SetSoundModelPitch::duration);
});

}  // namespace

void SetSoundModelPitch::onActivate() { startRoutine(doSlideAtEndOfFrame()); }

engine::Routine SetSoundModelPitch::doSlideAtEndOfFrame() {
  co_await engine::endOfFrame();
  // The fields are read after the wait, so values assigned earlier in the same frame still count.
  if (soundModel) soundModel->setPitch(pitch, duration, delay);
}

}  // namespace vandoly
