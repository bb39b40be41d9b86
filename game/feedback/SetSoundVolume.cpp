/*
 * Applies a volume to a named sound while active and can restore the one it replaced. The manager
 * is looked up again for every read and write, so none is held between calls.
 */
#include "game/feedback/SetSoundVolume.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {
namespace {

// The operation's name matches the spelling used by content, so changing the string would break
// content that calls it.
const engine::TypeRegistration<SetSoundVolume, engine::Behaviour> registration("SetSoundVolume", [](auto& t) {
  t.field("soundName", &SetSoundVolume::soundName)
      .field("volume", &SetSoundVolume::volume)
      .field("restoreOnDisable", &SetSoundVolume::restoreOnDisable)
      .operation("ssignVolume", &SetSoundVolume::ssignVolume)
      .operation("setVolume", &SetSoundVolume::setVolume);
});

}  // namespace

void SetSoundVolume::onActivate() {
  AudioManager* audio = AudioManager::Instance.get();
  // Taken before ssignVolume writes; without a manager 1 is remembered.
  originalVolume = audio ? audio->getVolume(soundName) : 1.0f;
  ssignVolume();
}

void SetSoundVolume::onDeactivate() {
  if (!restoreOnDisable) return;
  volume = originalVolume;
  ssignVolume();
}

void SetSoundVolume::ssignVolume() {
  if (AudioManager* audio = AudioManager::Instance.get()) audio->setVolume(soundName, volume);
}

void SetSoundVolume::setVolume(float p) {
  volume = p;
  ssignVolume();
}

}  // namespace vandoly
