#pragma once
// The start-up hook of an authored puppet (its initializationConfig): with
// switchToActiveOnInitialize, an Active puppet starts Kinematic with its
// bones on the animation (mapping weight 0) and becomes Active again after
// initialDelayToSwitchToActive seconds, its mapping weight coming back at
// once or over fadeInMappingWeightDuration seconds. A character so placed in
// a level settles on its animation before its ragdoll wakes.
#include "engine/puppet/PuppetInitializer.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class PuppetInitializationConfig : public engine::PuppetInitializer {
 public:
  bool switchToActiveOnInitialize = false;
  float initialDelayToSwitchToActive = 0.0f;  // seconds
  float fadeInMappingWeightDuration = 0.0f;   // seconds; 0 = at once

  void initialize(engine::RagdollPuppet& puppet) override;

 private:
  // Runs on the puppet and keeps copies of the settings: it outlives this component.
  static engine::Routine switchToActive(engine::Ref<engine::RagdollPuppet> puppet, float mappingWeight, float delay,
                                        float fadeDuration);
};

}  // namespace vandoly
