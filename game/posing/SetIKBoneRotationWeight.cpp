/*
 * On activation checks the solver and the chosen effector, then sets or tweens that effector's
 * rotation weight.
 */
#include "game/posing/SetIKBoneRotationWeight.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/SettingTween.h"

namespace vandoly {
namespace {

using C = SetIKBoneRotationWeight;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetIKBoneRotationWeight", [](auto& t) {
  t.field("ik", &C::ik)
      .field("effectorType", &C::effectorType)
      .field("duration", &C::duration)
      .field("rotationWeight", &C::rotationWeight);
});

}  // namespace

void SetIKBoneRotationWeight::onActivate() {
  // The || stops at a missing solver, so the effector lookup does not dereference an empty
  // reference.
  if (!missing_.check(ik, *this, "IK solver") || !missing_.check(ik->effector(effectorType), *this, "effector")) return;
  engine::Ref<engine::BipedIK> solver = ik;
  // Copied so that a running tween keeps to this effector if effectorType is changed meanwhile.
  const engine::BipedEffector type = effectorType;
  SettingTween::setOrTween(
      *solver, [solver, type] { return solver->effector(type)->rotationWeight(); },
      [solver, type](float w) { solver->effector(type)->setRotationWeight(w); }, rotationWeight, duration);
}

}  // namespace vandoly
