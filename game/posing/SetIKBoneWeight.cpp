/*
 * On activation settles which solver to use, checks it and its effector, then sets or tweens that
 * effector's position weight.
 */
#include "game/posing/SetIKBoneWeight.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/SettingTween.h"

namespace vandoly {
namespace {

using C = SetIKBoneWeight;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetIKBoneWeight", [](auto& t) {
  t.field("ikPlaceholder", &C::ikPlaceholder)
      .field("ik", &C::ik)
      .field("effectorType", &C::effectorType)
      .field("duration", &C::duration)
      .field("positionWeight", &C::positionWeight);
});

}  // namespace

void SetIKBoneWeight::onActivate() {
  // Comes before the check because the placeholder's result overwrites ik, even when ik was
  // already assigned.
  if (ikPlaceholder) ik = ikPlaceholder->get<engine::BipedIK>();
  if (!missing_.check(ik, *this, "IK solver") || !missing_.check(ik->effector(effectorType), *this, "effector")) return;
  engine::Ref<engine::BipedIK> solver = ik;
  const engine::BipedEffector type = effectorType;
  // The callbacks look the effector up again on each call instead of keeping a pointer to it.
  SettingTween::setOrTween(
      *solver, [solver, type] { return solver->effector(type)->positionWeight(); },
      [solver, type](float w) { solver->effector(type)->setPositionWeight(w); }, positionWeight, duration);
}

}  // namespace vandoly
