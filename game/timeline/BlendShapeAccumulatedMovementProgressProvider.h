#pragma once
// For tasks where wiggling, not reaching a shape, is the goal: the movement
// of the level's blend-shape guide lines summed over time against
// targetAccumulateProgress (in line progress units, set above 0 in the
// content). Every change of a line's distance to its target counts, towards
// it or away, so a swing to the target and back counts twice. The value is
// 1 − moved ÷ target and keeps falling below 0 once the target is exceeded.
//
// Each getProgress() takes the change since the previous call, so reading it
// several times a frame adds nothing. A target of 0 or less reports 1 (and
// is logged once): the task can never be done.
#include <vector>

#include "engine/core/Ref.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class BlendShapeGuideLine;

class BlendShapeAccumulatedMovementProgressProvider : public ProgressProvider {
 public:
  static constexpr int kLineSearchDepth = 10;

  float targetAccumulateProgress = 0.0f;  // editor-set

  // ---- run-time ----
  std::vector<engine::Ref<BlendShapeGuideLine>> lines;
  float accumualtedTotalProgress = 0.0f;
  float lastTotalProgressSnapshot = 0.0f;
  float initialAccumulatedProgress = 0.0f;

  void onStart() override;
  float getProgress() override;

 private:
  float sumOfLines() const;
  bool targetReported_ = false;
};

}  // namespace vandoly
