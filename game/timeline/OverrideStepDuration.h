#pragma once
// Marks a step whose duration a level sets; the step reads `duration` itself.
#include "game/timeline/StepCustomization.h"

namespace vandoly {

class OverrideStepDuration : public StepCustomization {
 public:
  float duration = 0.0f;  // seconds

  void customize(Step&, AnimationMetaData*) override {}
};

}  // namespace vandoly
