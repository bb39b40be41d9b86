#pragma once
// Keeps the circles of the step's guide points from judging, colouring and
// completing them; with disallowAutocompletion the points cannot autocomplete
// at all.
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class IKStepPointGuidePointDoNotAllowGreenCircleHints : public IKStepPointConfiguration {
 public:
  bool disallowAutocompletion = true;

  void postconfigure(IKStepPoint& stepPoint) override;
};

}  // namespace vandoly
