#pragma once
// A ragdoll guide point that is done near a target: the progress is that of
// the VicinityProgressProvider beside this behaviour, eased by progressEase.
// Autocompletion lets go of the finger and glides the (now kinematic) control
// body onto the provider's target, where it is frozen.
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "game/posing/RagdollGuidePointProgressProviderBehavior.h"

namespace vandoly {

class VicinityProgressProvider;

class RagdollVicinityProgressProviderBehavior : public RagdollGuidePointProgressProviderBehavior {
 public:
  bool autocompleting = false;
  engine::Ref<VicinityProgressProvider> progressProvider;  // taken on creation
  engine::Ease progressEase = engine::Ease::Linear;

  void onCreate() override;
  float getProgress() override;
  void autocomplete(float duration) override;
};

}  // namespace vandoly
