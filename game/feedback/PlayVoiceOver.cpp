/*
 * Starts a routine on activation that waits out the delay, picks the scene object to speak from
 * and hands it to the audio manager with the key.
 */
#include "game/feedback/PlayVoiceOver.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/AudioManager.h"
#include "game/feedback/SoundHost.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<PlayVoiceOver, engine::Behaviour> registration("PlayVoiceOver", [](auto& t) {
  t.field("key", &PlayVoiceOver::key)
      .field("delay", &PlayVoiceOver::delay)
      .field("createDedicatedSceneObjectUnderLevel", &PlayVoiceOver::createDedicatedSceneObjectUnderLevel);
});

}  // namespace

void PlayVoiceOver::onActivate() { startRoutine(doPlayAfterDelay()); }

engine::Routine PlayVoiceOver::doPlayAfterDelay() {
  if (delay > 0.0f) co_await engine::waitSeconds(delay);
  AudioManager* audio = AudioManager::Instance.get();
  // Leaving before the host is chosen avoids asking for a dedicated object under the level when no
  // manager could use it.
  if (!audio) co_return;
  engine::SceneObject& host = createDedicatedSceneObjectUnderLevel ? SoundHost::underLevel(*this) : object();
  audio->playVoiceOver(key, &host);
}

}  // namespace vandoly
