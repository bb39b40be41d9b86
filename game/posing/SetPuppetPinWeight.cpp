#include "game/posing/SetPuppetPinWeight.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/PuppetWeightTweens.h"

namespace vandoly {
namespace {

using C = SetPuppetPinWeight;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetPuppetPinWeight", [](auto& t) {
  t.field("puppet", &C::puppet)
      .field("pinWeight", &C::pinWeight)
      .field("duration", &C::duration)
      .field("killTweenWhenDisabled", &C::killTweenWhenDisabled);
});

}  // namespace

void SetPuppetPinWeight::onActivate() {
  if (!puppet) return;
  tween = PuppetWeightTweens::setOrTween(
      *puppet, [](engine::RagdollPuppet& p) { return p.pinWeight(); },
      [](engine::RagdollPuppet& p, float w) { p.setPinWeight(w); }, pinWeight, duration);
}

void SetPuppetPinWeight::onDeactivate() {
  if (killTweenWhenDisabled) tween.kill();
}

}  // namespace vandoly
