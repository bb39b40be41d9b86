/*
 * Plays a cheer at once or after a delay, leaving the mute check to cheer() so that it happens
 * when the sound is due.
 */
#include "game/feedback/PlayWoohoo.h"

#include <string>

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlayWoohoo, engine::Behaviour> registration("PlayWoohoo", [](auto& t) {
  t.field("voice", &PlayWoohoo::voice).field("delay", &PlayWoohoo::delay);
});

}  // namespace

void PlayWoohoo::playSound() {
  if (delay == 0.0f) {
    cheer();
    return;
  }
  // The routine reads the field, so the default must be stored before it starts: -1 becomes 0.4.
  if (delay < 0.0f) delay = kDefaultDelay;
  startRoutine(doPlayAfterDelay());
}

engine::Routine PlayWoohoo::doPlayAfterDelay() {
  co_await engine::waitSeconds(delay);
  cheer();
}

void PlayWoohoo::cheer() {
  AudioManager* audio = AudioManager::Instance.get();
  // Female2, for example, asks for "WoohooFemale2".
  if (audio && !audio->voicesMuted) audio->play(std::string("Woohoo") + engine::enumName(voice), 0.0f);
}

}  // namespace vandoly
