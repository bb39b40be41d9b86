#pragma once
// The audio module's per-world state: the global listener volume, the
// sources that are sounding (only those advance) and the live spectrum
// analysers. One Render-phase hook moves every sounding playhead by the
// frame's scaled time, then lets the analysers read their sources.
#include <vector>

#include "engine/runtime/LiveList.h"
#include "engine/runtime/World.h"

namespace engine {

class AudioSource;
class AudioFrequencyAnalyzer;

class AudioSystem : public WorldSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // The current World's system, made on first use; null outside any World.
  static AudioSystem* current();
  // The current World's system when it already exists.
  static AudioSystem* existing();

  float& listenerVolume() { return listenerVolume_; }

  void addSounding(AudioSource& source);
  void removeSounding(AudioSource& source);
  void addAnalyzer(AudioFrequencyAnalyzer& analyzer);
  void removeAnalyzer(AudioFrequencyAnalyzer& analyzer);

  // What the hook does: `dt` seconds of scaled time.
  void advance(float dt);

 private:
  World& world_;
  int hook_ = 0;
  float listenerVolume_ = 1.0f;
  LiveList<AudioSource> sounding_;
  LiveList<AudioFrequencyAnalyzer> analyzers_;
};

}  // namespace engine
