#pragma once
// Holds once the provider's remaining fraction is at most `threshold`.
#include "engine/core/Ref.h"
#include "game/timeline/ProgressCondition.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class ProgressProviderCondition : public ProgressCondition {
 public:
  engine::Ref<ProgressProvider> progressProvider;
  float threshold = 0.1f;

  // Without a provider nothing is measured: the condition does not hold.
  bool checkProgressCondition() override { return progressProvider && progressProvider->getProgress() <= threshold; }
};

}  // namespace vandoly
