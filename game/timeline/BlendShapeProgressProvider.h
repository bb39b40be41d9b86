#pragma once
// How far the level's faces still are from their authored shapes: the mean
// progress of `points` (every active blend-shape guide point below the level
// that does not ignore progress, when the list is empty on creation). No
// points: 1, so such a provider never completes anything.
#include <vector>

#include "engine/core/Ref.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class BlendShapeGuidePoint;

class BlendShapeProgressProvider : public ProgressProvider {
 public:
  static constexpr int kPointSearchDepth = 15;

  std::vector<engine::Ref<BlendShapeGuidePoint>> points;
  float lastProgress = 1.0f;  // run-time

  void onCreate() override;
  float getProgress() override;
};

}  // namespace vandoly
