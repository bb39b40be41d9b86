#pragma once
// Completes an ordinary guide point through its circle once the pushed object is close to its target: the
// measurement is a VicinityProgressProvider.
#include "engine/core/Ref.h"
#include "game/posing/GlideToTargetProgressBehavior.h"
#include "game/timeline/VicinityProgressProvider.h"

namespace vandoly {

class VicinityGuidePointProgressProviderBehavior : public GlideToTargetProgressBehavior {
 public:
  engine::Ref<VicinityProgressProvider> progressProvider;

 protected:
  float measuredProgress() override { return progressProvider ? progressProvider->getProgress() : 1.0f; }
  bool targetPosition(engine::Vec3& target) override;
};

}  // namespace vandoly
