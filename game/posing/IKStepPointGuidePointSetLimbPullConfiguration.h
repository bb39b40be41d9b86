#pragma once
// Sets how strongly one limb chain drags the body while the inputs exist.
// The chain's pull before the first use is remembered once for the
// component's lifetime (originalPull below 0 means not yet) and restored at
// every reset, however many times the inputs were created in between.
#include "engine/ik/BipedEffector.h"
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointGuidePointSetLimbPullConfiguration : public IKStepPointConfiguration {
 public:
  engine::BipedLimbChain chainType = engine::BipedLimbChain::LeftArm;
  float pull = 0.0f;
  float originalPull = -1.0f;

  void postconfigure(IKStepPoint& stepPoint) override;
  void cleanup(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
