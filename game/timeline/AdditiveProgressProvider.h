#pragma once
// The members' completions add up: 1 − Σ (1 − member); 1 without members.
// Goes below 0 once the members together are more than done.
#include "game/timeline/CompositeProgressProvider.h"

namespace vandoly {

class AdditiveProgressProvider : public CompositeProgressProvider {
 public:
  float lastProgress = 0.0f;

  float getProgress() override;
};

}  // namespace vandoly
