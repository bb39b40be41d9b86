#pragma once
// Remaining = the mean of the members' remaining fractions (1 without members).
#include "game/timeline/CompositeProgressProvider.h"

namespace vandoly {

class AndProgressProvider : public CompositeProgressProvider {
 public:
  float lastProgress = 0.0f;

  float getProgress() override;
};

}  // namespace vandoly
