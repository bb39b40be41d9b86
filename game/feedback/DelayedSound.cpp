/*
 * Makes the subclass's sound at once or after a delay, recording the time just before makeSound
 * runs.
 */
#include "game/feedback/DelayedSound.h"

#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Time.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<DelayedSound, engine::Behaviour> registration("DelayedSound", [](auto& t) {
  t.field("delay", &DelayedSound::delay)
      .operation("playSound", &DelayedSound::playSound)
      .operation("playSoundWithDelayBetweenPlays", &DelayedSound::playSoundWithDelayBetweenPlays);
});

}  // namespace

void DelayedSound::playSound() {
  if (delay == 0.0f) soundNow();
  else startRoutine(doSoundAfterDelay());
}

engine::Routine DelayedSound::doSoundAfterDelay() {
  co_await engine::waitSeconds(delay);
  soundNow();
}

void DelayedSound::soundNow() {
  playTimestamp = engine::Time::time();
  makeSound();
}

void DelayedSound::playSoundWithDelayBetweenPlays(float minimumInterval) {
  // The timestamp starts at 0 and changes when a sound is made, not when it is requested: with an
  // interval of 3, a first request at game time 2 is dropped.
  if (engine::Time::time() - playTimestamp > minimumInterval) playSound();
}

}  // namespace vandoly
