#pragma once
// Turns the spectrum of a playing source into a few band values each frame
// and hands them on, so content can bind a band to anything that takes a
// float (the HUD's music bars bind band i to bar i's height).
//
//   source        the audio source listened to (none: every band is 0)
//   sampleCount   spectrum bins read per frame (64..8192, a power of two)
//   bandCount     bands B; band b averages the bins up to (not including)
//                 sampleCount^((b+1)/B), rounded, from where band b-1 ended
//                 (at least one bin each), so low notes get narrow bands
//   multiplier    scale of every band value
//   bandListeners listeners of band i, called with its value every frame
//                 the analyser is live (after the audio of that frame moved)
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/runtime/ListenerList.h"

namespace engine {

class AudioFrequencyAnalyzer : public Component {
 public:
  // ---- editor-set fields ----
  Ref<AudioSource> source;
  int sampleCount = 64;
  int bandCount = 8;
  float multiplier = 1.0f;
  std::vector<ListenerList<float>> bandListeners;

  // The last frame's band values.
  const std::vector<float>& bands() const { return bands_; }

  // Reads the source and calls the listeners; the audio system does it once a frame.
  void analyse();

  void onActivate() override;
  void onDeactivate() override;

 private:
  int safeSampleCount() const;

  std::vector<float> bins_;
  std::vector<float> bands_;
};

}  // namespace engine
