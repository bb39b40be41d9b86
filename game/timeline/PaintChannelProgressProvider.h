#pragma once
// Painting a number of pixels: 1 − clamp(the counter's count ÷ targetCount, 0, 1).
// lastProgress keeps the clamped painted fraction.
#include "engine/core/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/render/PaintChannelCounter.h"
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/ZeroDivisorGuard.h"

namespace vandoly {

class PaintChannelProgressProvider : public ProgressProvider {
 public:
  engine::Ref<engine::PaintChannelCounter> counter;
  int targetCount = 0;
  float lastProgress = 0.0f;  // run-time: the painted fraction

  float getProgress() override {
    if (!counter) return 1.0f;
    const auto share =
        guard_.divide(*this, "targetCount", static_cast<float>(counter->count()), static_cast<float>(targetCount));
    if (!share) return 1.0f;
    lastProgress = engine::math::clamp01(*share);
    return 1.0f - lastProgress;
  }

 private:
  ZeroDivisorGuard guard_;
};

}  // namespace vandoly
