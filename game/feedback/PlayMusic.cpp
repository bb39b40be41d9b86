/*
 * Hands its music type, transition length and volume scale to the audio manager in onStart; with
 * no manager instance it does nothing.
 */
#include "game/feedback/PlayMusic.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlayMusic, engine::Behaviour> registration("PlayMusic", [](auto& t) {
  t.field("type", &PlayMusic::type)
      .field("transitionDuration", &PlayMusic::transitionDuration)
      .field("volumeScale", &PlayMusic::volumeScale);
});

}  // namespace

void PlayMusic::onStart() {
  if (AudioManager* audio = AudioManager::Instance.get()) audio->playMusic(type, transitionDuration, volumeScale);
}

}  // namespace vandoly
