/*
 * Remembers the pitch found on activation, applies its own, and can write the old one back later.
 * Both hooks and the callable operations write through assignPitch, which does nothing without an
 * AudioManager.
 */
#include "game/feedback/SetSoundPitch.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetSoundPitch, engine::Behaviour> registration("SetSoundPitch", [](auto& t) {
  t.field("soundName", &SetSoundPitch::soundName)
      .field("pitch", &SetSoundPitch::pitch)
      .field("restoreOnDisable", &SetSoundPitch::restoreOnDisable)
      .operation("assignPitch", &SetSoundPitch::assignPitch)
      .operation("setPitch", &SetSoundPitch::setPitch);
});

}  // namespace

void SetSoundPitch::onActivate() {
  AudioManager* audio = AudioManager::Instance.get();
  // Must come before assignPitch, which overwrites the value being remembered.
  originalPitch = audio ? audio->getPitch(soundName) : 1.0f;
  assignPitch();
}

void SetSoundPitch::onDeactivate() {
  if (!restoreOnDisable) return;
  pitch = originalPitch;
  assignPitch();
}

void SetSoundPitch::assignPitch() {
  if (AudioManager* audio = AudioManager::Instance.get()) audio->setPitch(soundName, pitch);
}

// Leaves originalPitch alone: if 1 was found on activation, a restore after setPitch(2) still
// writes 1.
void SetSoundPitch::setPitch(float p) {
  pitch = p;
  assignPitch();
}

}  // namespace vandoly
