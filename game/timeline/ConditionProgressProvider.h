#pragma once
// Done (0) while a condition holds, else 1.
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class ConditionProgressProvider : public ProgressProvider {
 public:
  float getProgress() override { return evaluateProgressCondition() ? 0.0f : 1.0f; }
  virtual bool evaluateProgressCondition() = 0;
};

}  // namespace vandoly
