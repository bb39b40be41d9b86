/*
 * Reads and writes one output volume through a shared reference, so getter and setter agree on
 * where it lives: in the current World's audio system, or in a process-wide static when there is
 * none.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<AudioListener, Component> registration("AudioListener");

float& outsideAnyWorld() {
  static float volume = 1.0f;
  return volume;
}

float& volumeOfCurrent() {
  if (AudioSystem* system = AudioSystem::current()) return system->listenerVolume();
  return outsideAnyWorld();
}

}  // namespace

float AudioListener::volume() { return volumeOfCurrent(); }

void AudioListener::setVolume(float volume) { volumeOfCurrent() = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace engine
