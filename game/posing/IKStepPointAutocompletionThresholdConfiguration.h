#pragma once
// The remaining progress below which every guide point of the step
// autocompletes.
#include "game/posing/GuidePoint.h"
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointAutocompletionThresholdConfiguration : public IKStepPointConfiguration {
 public:
  float threshold = GuidePoint::kDefaultAutocompletionThreshold;

  void postconfigure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
