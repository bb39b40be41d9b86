/*
 * Fills in DelayedSound's makeSound step with a punch sound and an optional vibration pulse.
 */
#include "game/feedback/PlayPunchSound.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/VibrationManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlayPunchSound, DelayedSound> registration("PlayPunchSound", [](auto& t) {
  t.field("vibrate", &PlayPunchSound::vibrate);
});

}  // namespace

void PlayPunchSound::makeSound() {
  if (AudioManager* audio = AudioManager::Instance.get()) audio->playPunch();
  // The pulse does not depend on the audio manager, so it fires even when there is none.
  if (vibrate) VibrationManager::vibrateGuidePointImpact();
}

}  // namespace vandoly
