/*
 * Activation sends the main chain and then the additional ones through one helper, which starts a
 * position weight tween per chain with a shared target weight and duration.
 */
#include "game/posing/SetFABRIKMappingWeight.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/SettingTween.h"

namespace vandoly {
namespace {

using C = SetFABRIKMappingWeight;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetFABRIKMappingWeight", [](auto& t) {
  t.field("fabrik", &C::fabrik)
      .field("mappingWeight", &C::mappingWeight)
      .field("duration", &C::duration)
      .field("additionalFabriks", &C::additionalFabriks);
});

void fade(const engine::Ref<engine::FABRIKChain>& chain, float weight, float duration) {
  // Empty entries in the additional list are skipped without a warning.
  if (!chain) return;
  engine::Ref<engine::FABRIKChain> solver = chain;
  SettingTween::tween(
      *solver, [solver] { return solver->positionWeight(); }, [solver](float w) { solver->setPositionWeight(w); },
      weight, duration);
}

}  // namespace

void SetFABRIKMappingWeight::onActivate() {
  // A missing main chain ends the activation, so the additional chains are not faded either.
  if (!missing_.check(fabrik, *this, "FABRIK solver")) return;
  fade(fabrik, mappingWeight, duration);
  for (const engine::Ref<engine::FABRIKChain>& other : additionalFabriks) fade(other, mappingWeight, duration);
}

}  // namespace vandoly
