/*
 * On activation settles which solver to use and tweens its overall position weight from the
 * current value to mappingWeight.
 */
#include "game/posing/SetIKMappingWeight.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/SettingTween.h"

namespace vandoly {
namespace {

using C = SetIKMappingWeight;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetIKMappingWeight", [](auto& t) {
  t.field("ikPlaceholder", &C::ikPlaceholder)
      .field("ik", &C::ik)
      .field("mappingWeight", &C::mappingWeight)
      .field("duration", &C::duration);
});

}  // namespace

void SetIKMappingWeight::onActivate() {
  // With a placeholder set, a solver assigned directly to ik is replaced before it is checked.
  if (ikPlaceholder) ik = ikPlaceholder->get<engine::BipedIK>();
  if (!missing_.check(ik, *this, "IK solver")) return;
  engine::Ref<engine::BipedIK> solver = ik;
  SettingTween::tween(
      *solver, [solver] { return solver->positionWeight(); }, [solver](float w) { solver->setPositionWeight(w); },
      mappingWeight, duration);
}

}  // namespace vandoly
