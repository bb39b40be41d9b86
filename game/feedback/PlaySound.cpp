/*
 * Fills in DelayedSound's makeSound step by asking the audio manager for the effect stored in
 * soundName; without a manager nothing plays.
 */
#include "game/feedback/PlaySound.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlaySound, DelayedSound> registration("PlaySound", [](auto& t) {
  t.field("soundName", &PlaySound::soundName);
});

}  // namespace

void PlaySound::makeSound() {
  if (AudioManager* audio = AudioManager::Instance.get()) audio->play(soundName, 0.0f);
}

}  // namespace vandoly
