/*
 * Fills in DelayedSound's makeSound step by turning the chosen voice into a sound name.
 */
#include "game/feedback/PlayVoiceSound.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlayVoiceSound, DelayedSound> registration("PlayVoiceSound", [](auto& t) {
  t.field("voice", &PlayVoiceSound::voice);
});

}  // namespace

void PlayVoiceSound::makeSound() {
  AudioManager* audio = AudioManager::Instance.get();
  // Muting is checked when the sound is due, not when it was requested.
  if (audio && !audio->voicesMuted) audio->play(engine::enumName(voice), 0.0f);
}

}  // namespace vandoly
