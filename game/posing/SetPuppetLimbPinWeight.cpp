#include "game/posing/SetPuppetLimbPinWeight.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/PuppetLimbWeights.h"

namespace vandoly {
namespace {

using C = SetPuppetLimbPinWeight;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetPuppetLimbPinWeight", [](auto& t) {
  t.field("puppet", &C::puppet)
      .field("limbs", &C::limbs)
      .field("pinWeight", &C::pinWeight)
      .field("allOtherLimbsPinWeight", &C::allOtherLimbsPinWeight)
      .field("duration", &C::duration);
});

}  // namespace

void SetPuppetLimbPinWeight::onActivate() {
  if (!puppet) return;
  PuppetLimbWeights::apply(*puppet, limbs, pinWeight, allOtherLimbsPinWeight, duration,
                           &engine::PuppetMuscle::pinWeight, &engine::PuppetMuscle::setPinWeight);
}

}  // namespace vandoly
