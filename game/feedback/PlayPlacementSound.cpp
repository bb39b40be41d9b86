/*
 * Asks the audio manager for a placement sound on each activation; the optional vibration is
 * requested even when there is no manager instance.
 */
#include "game/feedback/PlayPlacementSound.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/VibrationManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlayPlacementSound, engine::Behaviour> registration("PlayPlacementSound", [](auto& t) {
  t.field("vibrate", &PlayPlacementSound::vibrate);
});

}  // namespace

void PlayPlacementSound::onActivate() {
  if (AudioManager* audio = AudioManager::Instance.get()) audio->playPlacement();
  if (vibrate) VibrationManager::vibrateGuidePointImpact();
}

}  // namespace vandoly
