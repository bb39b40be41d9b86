/*
 * Plays a swoosh through the audio manager one frame after each request, using a routine for the
 * wait. The manager is looked up after that wait, so it only has to exist by then.
 */
#include "game/feedback/PlaySwooshSound.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlaySwooshSound, engine::Behaviour> registration("PlaySwooshSound", [](auto& t) {
  t.operation("playSound", &PlaySwooshSound::playSound);
});

}  // namespace

void PlaySwooshSound::playSound() { startRoutine(doPlayNextFrame()); }

engine::Routine PlaySwooshSound::doPlayNextFrame() {
  co_await engine::nextFrame();
  if (AudioManager* audio = AudioManager::Instance.get()) audio->playSwoosh();
}

}  // namespace vandoly
