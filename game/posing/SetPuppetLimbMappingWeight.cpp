#include "game/posing/SetPuppetLimbMappingWeight.h"

#include <optional>

#include "engine/core/TypeRegistry.h"
#include "game/posing/PuppetLimbWeights.h"

namespace vandoly {
namespace {

using C = SetPuppetLimbMappingWeight;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetPuppetLimbMappingWeight", [](auto& t) {
  t.field("puppet", &C::puppet)
      .field("limbs", &C::limbs)
      .field("mappingWeight", &C::mappingWeight)
      .field("allOtherLimbsMappingWeight", &C::allOtherLimbsMappingWeight)
      .field("setAllOtherLimbs", &C::setAllOtherLimbs)
      .field("duration", &C::duration);
});

}  // namespace

void SetPuppetLimbMappingWeight::onActivate() {
  if (!puppet) return;
  PuppetLimbWeights::apply(*puppet, limbs, mappingWeight,
                           setAllOtherLimbs ? std::optional<float>(allOtherLimbsMappingWeight) : std::nullopt, duration,
                           &engine::PuppetMuscle::mappingWeight, &engine::PuppetMuscle::setMappingWeight);
}

}  // namespace vandoly
