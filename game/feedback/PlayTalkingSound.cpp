/*
 * Runs a routine on each request that waits and then asks the audio manager for a talking sound.
 */
#include "game/feedback/PlayTalkingSound.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlayTalkingSound, engine::Behaviour> registration("PlayTalkingSound", [](auto& t) {
  t.field("delay", &PlayTalkingSound::delay).operation("playSound", &PlayTalkingSound::playSound);
});

}  // namespace

void PlayTalkingSound::playSound() { startRoutine(doPlayAfterDelay()); }

engine::Routine PlayTalkingSound::doPlayAfterDelay() {
  // A zero or negative delay still waits one frame, which keeps the sound out of the frame of the
  // request.
  if (delay > 0.0f) co_await engine::waitSeconds(delay);
  else co_await engine::nextFrame();
  if (AudioManager* audio = AudioManager::Instance.get()) audio->playTalkingSound();
}

}  // namespace vandoly
