/*
 * Drives the audio of one World from a Render-phase hook, over two lists that sources and
 * analysers join and leave themselves.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioFrequencyAnalyzer.h"
#include "engine/runtime/Time.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : world_(world) {
  hook_ = world_.addHook(FramePhase::Render, [this] { advance(Time::deltaTime()); });
}

// The hook's callback captures this, so it must not outlive the system.
AudioSystem::~AudioSystem() { world_.removeHook(hook_); }

AudioSystem* AudioSystem::current() { return World::currentSystem<AudioSystem>(); }
AudioSystem* AudioSystem::existing() { return World::existingSystem<AudioSystem>(); }

void AudioSystem::addSounding(AudioSource& source) { sounding_.add(source); }
void AudioSystem::removeSounding(AudioSource& source) { sounding_.remove(source); }
void AudioSystem::addAnalyzer(AudioFrequencyAnalyzer& analyzer) { analyzers_.add(analyzer); }
void AudioSystem::removeAnalyzer(AudioFrequencyAnalyzer& analyzer) { analyzers_.remove(analyzer); }

void AudioSystem::advance(float dt) {
  // Sources move before the analysers read them, so bands describe this frame's playhead. A source
  // that ends in this step already reads as silent.
  sounding_.forEach([dt](AudioSource& source) { source.advance(dt); });
  analyzers_.forEach([](AudioFrequencyAnalyzer& analyzer) { analyzer.analyse(); });
}

}  // namespace engine
