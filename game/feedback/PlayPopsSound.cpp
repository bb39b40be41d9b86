#include "game/feedback/PlayPopsSound.h"

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlayPopsSound, engine::Behaviour> registration("PlayPopsSound", [](auto& t) {
  t.field("delay", &PlayPopsSound::delay);
});

}  // namespace

void PlayPopsSound::onStart() {
  const float now = engine::Time::time();
  const bool spaced = now - lastTimePopsPlayed > kMinimumSpacing;
  lastTimePopsPlayed = now;
  AudioManager* audio = AudioManager::Instance.get();
  if (spaced && audio) audio->play("Pops", delay);
}

}  // namespace vandoly
