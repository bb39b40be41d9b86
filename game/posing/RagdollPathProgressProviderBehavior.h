#pragma once
// A ragdoll guide point that is done at the end of a path: the progress is
// that of the PathProgressProvider beside this behaviour. Autocompletion lets
// go of the finger and of the limb (the control body's joint is destroyed).
#include "engine/core/Ref.h"
#include "game/posing/RagdollGuidePointProgressProviderBehavior.h"

namespace vandoly {

class PathProgressProvider;

class RagdollPathProgressProviderBehavior : public RagdollGuidePointProgressProviderBehavior {
 public:
  bool autocompleting = false;
  engine::Ref<PathProgressProvider> progressProvider;  // taken on creation

  void onCreate() override;
  float getProgress() override;
  void autocomplete(float duration) override;
};

}  // namespace vandoly
