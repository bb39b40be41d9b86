#include "game/posing/SetPuppetMappingWeight.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/PuppetWeightTweens.h"

namespace vandoly {
namespace {

using C = SetPuppetMappingWeight;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetPuppetMappingWeight", [](auto& t) {
  t.field("puppet", &C::puppet)
      .field("mappingWeight", &C::mappingWeight)
      .field("duration", &C::duration)
      .operation("setMappingWeight", &C::setMappingWeight);
});

}  // namespace

void SetPuppetMappingWeight::onActivate() {
  if (!missing_.check(puppet, *this, "puppet")) return;
  engine::Ref<SetPuppetMappingWeight> self = this;
  PuppetWeightTweens::setOrTween(
      *puppet, [](engine::RagdollPuppet& p) { return p.mappingWeight(); },
      [](engine::RagdollPuppet& p, float w) { p.setMappingWeight(w); }, mappingWeight, duration,
      [self] {
        if (self) self->finish();
      });
}

void SetPuppetMappingWeight::finish() {
  if (mappingWeight == 0.0f && puppet) PuppetWeightTweens::calm(*puppet);
}

void SetPuppetMappingWeight::setMappingWeight(float weight) {
  mappingWeight = weight;
  if (puppet) puppet->setMappingWeight(weight);
}

}  // namespace vandoly
