/*
 * Plays one note through the audio manager, on activation or through the registered playSound
 * operation.
 */
#include "game/feedback/PlayMusicalNoteSound.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/VibrationManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlayMusicalNoteSound, engine::Behaviour> registration(
    "PlayMusicalNoteSound", [](auto& t) {
      t.field("vibrate", &PlayMusicalNoteSound::vibrate).operation("playSound", &PlayMusicalNoteSound::playSound);
    });

}  // namespace

void PlayMusicalNoteSound::playSound() {
  if (AudioManager* audio = AudioManager::Instance.get()) audio->playMusicalNote();
  // Does not depend on the manager, so the pulse is requested even when no note can play.
  if (vibrate) VibrationManager::vibrateGuidePointImpact();
}

}  // namespace vandoly
