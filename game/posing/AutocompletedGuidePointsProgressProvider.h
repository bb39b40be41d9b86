#pragma once
// The share of its guide points not yet autocompleted: 1 none, 0 all.
#include <vector>

#include "engine/core/Ref.h"
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/ZeroDivisorGuard.h"

namespace vandoly {

class GuidePoint;

class AutocompletedGuidePointsProgressProvider : public ProgressProvider {
 public:
  std::vector<engine::Ref<GuidePoint>> guidePoints;

  // An empty list counts nothing done (1) and is reported once.
  float getProgress() override;

 private:
  ZeroDivisorGuard guard_;
};

}  // namespace vandoly
