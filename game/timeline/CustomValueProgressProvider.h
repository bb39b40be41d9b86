#pragma once
// A value that listener lists set: `progress` as the remaining fraction, or as
// the completion when zeroMeansCompletion is off.
#include "engine/math/Mathf.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class CustomValueProgressProvider : public ProgressProvider {
 public:
  float progress = 0.0f;
  bool zeroMeansCompletion = true;

  float getProgress() override { return zeroMeansCompletion ? progress : 1.0f - progress; }
  void setProgress(float p) { progress = p; }
  void addProgress(float delta) { progress = engine::math::clamp01(progress + delta); }
};

}  // namespace vandoly
