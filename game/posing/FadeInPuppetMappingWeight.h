#pragma once
// Hands a character to (or back from) its ragdoll puppet gently: `delay`
// seconds after it starts, the puppet's mapping weight tweens to
// `mappingWeight` over `duration`; with fadeOutOnDisable a deactivation
// tweens it to 0 over `duration`.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/posing/MissingReferenceWarning.h"

namespace vandoly {

class FadeInPuppetMappingWeight : public engine::Behaviour {
 public:
  engine::Ref<engine::RagdollPuppet> puppet;
  float mappingWeight = 1.0f;
  float duration = 1.0f;  // seconds
  float delay = 0.5f;     // seconds before the fade
  bool fadeOutOnDisable = false;

  void onStart() override;
  void onDeactivate() override;

 private:
  void fadeTo(float weight, float afterDelay);
  MissingReferenceWarning missing_;
};

}  // namespace vandoly
