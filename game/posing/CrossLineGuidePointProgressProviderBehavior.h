#pragma once
// Completes an ordinary guide point through its circle once the pushed object has crossed a line: the
// measurement is a CrossLineProgressProvider.
#include "engine/core/Ref.h"
#include "game/posing/GlideToTargetProgressBehavior.h"
#include "game/posing/CrossLineProgressProvider.h"

namespace vandoly {

class CrossLineGuidePointProgressProviderBehavior : public GlideToTargetProgressBehavior {
 public:
  engine::Ref<CrossLineProgressProvider> progressProvider;

 protected:
  float measuredProgress() override { return progressProvider ? progressProvider->getProgress() : 1.0f; }
  bool targetPosition(engine::Vec3& target) override;
};

}  // namespace vandoly
