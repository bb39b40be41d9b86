/*
 * Plays a sound in onStart, limited by a time mark that all instances share.
 */
#include "game/feedback/PlayPopsSound.h"

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {

void PlayPopsSound::onStart() {
  const float now = engine::Time::time();
  const bool due = now - lastTimePopsPlayed > kMinInterval;
  // Moved before the early return, so close attempts keep extending the silence: starts at 0, 1
  // and 2 s play just the first.
  lastTimePopsPlayed = now;
  if (!due) return;
  if (AudioManager* audio = AudioManager::Instance.get()) audio->play("Pops", delay);
}

namespace {

const engine::TypeRegistration<PlayPopsSound, engine::Behaviour> registration(
    "PlayPopsSound", [](auto& t) { t.field("delay", &PlayPopsSound::delay); });

}  // namespace
}  // namespace vandoly
