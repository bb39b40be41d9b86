#include "game/feedback/AudioManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {

void AudioManager::setMuted(bool muted) { engine::AudioListener::setVolume(muted ? 0.0f : 1.0f); }

namespace {

const engine::TypeRegistration<AudioManager, engine::Behaviour> registration("AudioManager");

}  // namespace
}  // namespace vandoly
