#pragma once
// The opposite task of one provider: 1 − its value.
#include "engine/core/Ref.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class ReverseProgressProvider : public ProgressProvider {
 public:
  engine::Ref<ProgressProvider> progressProvider;

  // Without a provider nothing is measured, so nothing counts as done: 1.
  float getProgress() override { return progressProvider ? 1.0f - progressProvider->getProgress() : 1.0f; }
};

}  // namespace vandoly
