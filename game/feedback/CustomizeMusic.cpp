/*
 * With stopMusic set, activation starts a routine that waits a fixed number of frame ends and then
 * stops the music.
 */
#include "game/feedback/CustomizeMusic.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<CustomizeMusic, engine::Behaviour> registration("CustomizeMusic", [](auto& t) {
  t.field("stopMusic", &CustomizeMusic::stopMusic)
      .field("disableSneakyMusic", &CustomizeMusic::disableSneakyMusic)
      .field("overrideSneakyMusicDelay", &CustomizeMusic::overrideSneakyMusicDelay)
      .field("forceStory", &CustomizeMusic::forceStory);
});

}  // namespace

void CustomizeMusic::onActivate() {
  if (stopMusic) startRoutine(doStopMusic());
}

engine::Routine CustomizeMusic::doStopMusic() {
  for (int i = 0; i < kFrameEndsBeforeStop; ++i) co_await engine::endOfFrame();
  // The instance is read after the wait, so an audio manager that appears during those frames is
  // still reached; without one nothing happens.
  if (AudioManager* audio = AudioManager::Instance.get()) audio->stopMusic(true, true);
}

}  // namespace vandoly
