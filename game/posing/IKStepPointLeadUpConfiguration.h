#pragma once
// When in the lead-up the step's guide points appear, and optionally a lead-up
// that eases far less. Applied on creation, so it holds even while the
// component is switched off.
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointLeadUpConfiguration : public IKStepPointConfiguration {
 public:
  static constexpr float kFasterLeadUpScale = 100.0f;

  bool fasterLeadUp = false;
  float ratioToShowGuidePoints = IKStepPoint::kDefaultRatioToShowGuidePoints;

  void preconfigure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
