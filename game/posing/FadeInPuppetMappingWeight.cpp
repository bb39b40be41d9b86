/*
 * Both fades go through one helper, which tweens the puppet's mapping weight through a getter and
 * a setter. Starting passes the configured weight and delay; deactivation, when enabled, passes
 * zero for both.
 */
#include "game/posing/FadeInPuppetMappingWeight.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/SettingTween.h"

namespace vandoly {
namespace {

using C = FadeInPuppetMappingWeight;
const engine::TypeRegistration<C, engine::Behaviour> registration("FadeInPuppetMappingWeight", [](auto& t) {
  t.field("puppet", &C::puppet)
      .field("mappingWeight", &C::mappingWeight)
      .field("duration", &C::duration)
      .field("delay", &C::delay)
      .field("fadeOutOnDisable", &C::fadeOutOnDisable);
});

}  // namespace

void FadeInPuppetMappingWeight::onStart() { fadeTo(mappingWeight, delay); }

void FadeInPuppetMappingWeight::onDeactivate() {
  if (fadeOutOnDisable) fadeTo(0.0f, 0.0f);
}

void FadeInPuppetMappingWeight::fadeTo(float weight, float afterDelay) {
  if (!missing_.check(puppet, *this, "puppet")) return;
  // The tween's lambdas capture this copy of the reference and not the component, so a running
  // fade reads none of its fields.
  engine::Ref<engine::RagdollPuppet> target = puppet;
  SettingTween::tween(
      *target, [target] { return target->mappingWeight(); }, [target](float w) { target->setMappingWeight(w); }, weight,
      duration)
      .setDelay(afterDelay);
}

}  // namespace vandoly
