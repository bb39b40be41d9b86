#pragma once
// How much the feet keep their animated rotation while the step's solver
// bends the legs, set when the step's content is generated.
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointIKConfiguration : public IKStepPointConfiguration {
 public:
  float maintainRightFootRotWeight = 1.0f;
  float maintainLeftFootRotWeight = 1.0f;

  void configure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
