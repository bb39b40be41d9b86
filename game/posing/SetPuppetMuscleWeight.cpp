#include "game/posing/SetPuppetMuscleWeight.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/PuppetWeightTweens.h"

namespace vandoly {
namespace {

using C = SetPuppetMuscleWeight;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetPuppetMuscleWeight", [](auto& t) {
  t.field("puppet", &C::puppet)
      .field("muscleWeight", &C::muscleWeight)
      .field("duration", &C::duration)
      .operation("setMuscleWeight", &C::setMuscleWeight);
});

}  // namespace

void SetPuppetMuscleWeight::onActivate() {
  if (!puppet) return;
  PuppetWeightTweens::setOrTween(
      *puppet, [](engine::RagdollPuppet& p) { return p.muscleWeight(); },
      [](engine::RagdollPuppet& p, float w) { p.setMuscleWeight(w); }, muscleWeight, duration);
}

void SetPuppetMuscleWeight::setMuscleWeight(float weight) {
  muscleWeight = weight;
  if (puppet) puppet->setMuscleWeight(weight);
}

}  // namespace vandoly
