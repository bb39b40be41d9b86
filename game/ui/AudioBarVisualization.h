#pragma once
// The HUD's row of music bars. A few frames after it starts it links itself
// to the loaded runner level's music effect: the spectrum analyser listens
// to the effect's music source and the effect scales the bars down while the
// music is muffled. On any other level, without the effect, the row hides;
// in the alternative level list (realGame off) it never starts.
#include <vector>

#include "engine/audio/AudioFrequencyAnalyzer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/ui/AudioBar.h"

namespace vandoly {

class AudioBarVisualization : public engine::Behaviour {
 public:
  // Frame ends waited before linking, so the level's effect has taken its source.
  static constexpr int kFrameEndsBeforeLinking = 3;

  std::vector<engine::Ref<AudioBar>> audioBars;  // the bars directly below, found at start
  engine::Ref<engine::AudioFrequencyAnalyzer> audioAnalyzer;
  float originalHeightScaleMultiplier = 1.0f;

  void onStart() override;

  // Every bar's multiplier becomes originalHeightScaleMultiplier x scale.
  void setHeightScale(float scale);

 private:
  engine::Routine doLinkToMusic();
};

}  // namespace vandoly
