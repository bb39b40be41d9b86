#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSpectrumAnalyzer.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

template <typename T>
void addOnce(std::vector<T*>& list, T& item) {
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <typename T>
void removeFrom(std::vector<T*>& list, T& item, bool advancing) {
  auto it = std::find(list.begin(), list.end(), &item);
  if (it == list.end()) return;
  if (advancing) *it = nullptr;
  else list.erase(it);
}

}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world) {
  hook_ = world_.addHook(FramePhase::Render, [this] { advance(Time::deltaTime()); });
}

AudioSystem::~AudioSystem() { world_.removeHook(hook_); }

AudioSystem* AudioSystem::current() {
  World* world = World::current();
  return world ? &world->system<AudioSystem>() : nullptr;
}

AudioSystem* AudioSystem::existing() {
  World* world = World::current();
  return world ? world->findSystem<AudioSystem>() : nullptr;
}

void AudioSystem::addSounding(AudioSource& source) { addOnce(sounding_, source); }
void AudioSystem::removeSounding(AudioSource& source) { removeFrom(sounding_, source, advancing_); }
void AudioSystem::addAnalyzer(AudioSpectrumAnalyzer& analyzer) { addOnce(analyzers_, analyzer); }
void AudioSystem::removeAnalyzer(AudioSpectrumAnalyzer& analyzer) { removeFrom(analyzers_, analyzer, advancing_); }

void AudioSystem::advance(float dt) {
  advancing_ = true;
  const size_t sources = sounding_.size();
  for (size_t i = 0; i < sources; ++i)
    if (AudioSource* source = sounding_[i]) source->advance(dt);
  const size_t analyzers = analyzers_.size();
  for (size_t i = 0; i < analyzers; ++i)
    if (AudioSpectrumAnalyzer* analyzer = analyzers_[i]) analyzer->analyse();
  advancing_ = false;
  std::erase(sounding_, nullptr);
  std::erase(analyzers_, nullptr);
}

}  // namespace engine
