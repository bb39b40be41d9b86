/*
 * Delays a puppet's physics at start-up. initialize notes the mapping weight, makes the puppet
 * kinematic and hands the rest to a routine on the puppet, which restores mode and weight after
 * the delay.
 */
#include "game/posing/PuppetInitializationConfig.h"

#include "engine/core/TypeRegistry.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/posing/PuppetUtils.h"

namespace vandoly {
namespace {

using C = PuppetInitializationConfig;
const engine::TypeRegistration<C, engine::PuppetInitializer> registration("PuppetInitializationConfig", [](auto& t) {
  t.field("switchToActiveOnInitialize", &C::switchToActiveOnInitialize)
      .field("initialDelayToSwitchToActive", &C::initialDelayToSwitchToActive)
      .field("fadeInMappingWeightDuration", &C::fadeInMappingWeightDuration);
});

}  // namespace

void PuppetInitializationConfig::initialize(engine::RagdollPuppet& puppet) {
  if (!switchToActiveOnInitialize || puppet.mode() != engine::PuppetMode::Active) return;
  // Read before it is zeroed, as this is the value to return to: 0.8 drops to 0 and later comes
  // back to 0.8.
  const float mappingWeight = puppet.mappingWeight();
  puppet.setMappingWeight(0.0f);
  puppet.setMode(engine::PuppetMode::Kinematic);
  puppet.startRoutine(
      switchToActive(&puppet, mappingWeight, initialDelayToSwitchToActive, fadeInMappingWeightDuration));
}

engine::Routine PuppetInitializationConfig::switchToActive(engine::Ref<engine::RagdollPuppet> puppet,
                                                           float mappingWeight, float delay, float fadeDuration) {
  co_await engine::waitSeconds(delay);
  // The puppet may have been destroyed during the delay.
  if (!puppet) co_return;
  puppet->setMode(engine::PuppetMode::Active);
  // A duration of exactly 0 sets the weight directly, with no tween.
  if (fadeDuration != 0.0f)
    PuppetUtils::DOMappingWeight(*puppet, mappingWeight, fadeDuration);
  else
    puppet->setMappingWeight(mappingWeight);
}

}  // namespace vandoly
