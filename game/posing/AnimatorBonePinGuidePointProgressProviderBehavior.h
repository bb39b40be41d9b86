#pragma once
// The progress of a bone-pin rotation guide point: how far its canvas handle
// still is from the provider's target, optionally eased. Autocompleting, the
// handle glides onto the target and the point is then completed.
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/posing/GuidePointProgressProviderBehavior.h"
#include "game/timeline/AnimatorBonePinRotationProgressProvider.h"

namespace vandoly {

class AnimatorBonePinGuidePointProgressProviderBehavior : public GuidePointProgressProviderBehavior {
 public:
  engine::Ref<AnimatorBonePinRotationProgressProvider> progressProvider;
  engine::Ease progressEase = engine::Ease::Linear;
  bool autocompleting = false;  // run-time; stays set once started

  float getProgress() override;
  void autocomplete(float duration) override;
};

}  // namespace vandoly
