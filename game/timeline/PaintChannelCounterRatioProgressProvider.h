#pragma once
// Painting a share of a surface: 1 − the counter's covered ratio ÷ targetRatio,
// not clamped (overpainting reads below 0).
#include "engine/core/Ref.h"
#include "engine/render/PaintChannelCounter.h"
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/ZeroDivisorGuard.h"

namespace vandoly {

class PaintChannelCounterRatioProgressProvider : public ProgressProvider {
 public:
  engine::Ref<engine::PaintChannelCounter> counter;
  float targetRatio = 0.6f;
  float lastProgress = 1.0f;  // run-time

  float getProgress() override {
    if (!counter) return 1.0f;
    const auto share = guard_.divide(*this, "targetRatio", counter->ratio(), targetRatio);
    lastProgress = share ? 1.0f - *share : 1.0f;
    return lastProgress;
  }

 private:
  ZeroDivisorGuard guard_;
};

}  // namespace vandoly
