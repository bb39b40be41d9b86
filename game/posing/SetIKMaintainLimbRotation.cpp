/*
 * On activation settles which solver to use, checks it and its limb, then sets or tweens the
 * limb's maintain-rotation weight.
 */
#include "game/posing/SetIKMaintainLimbRotation.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/SettingTween.h"

namespace vandoly {
namespace {

using C = SetIKMaintainLimbRotation;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetIKMaintainLimbRotation", [](auto& t) {
  t.field("ikPlaceholder", &C::ikPlaceholder)
      .field("ik", &C::ik)
      .field("limb", &C::limb)
      .field("duration", &C::duration)
      .field("value", &C::value);
});

}  // namespace

void SetIKMaintainLimbRotation::onActivate() {
  // The placeholder's solver overwrites ik on each activation, so the check below tests the one
  // really used.
  if (ikPlaceholder) ik = ikPlaceholder->get<engine::BipedIK>();
  if (!missing_.check(ik, *this, "IK solver") || !missing_.check(ik->limb(limb), *this, "limb")) return;
  engine::Ref<engine::BipedIK> solver = ik;
  // A copy, so a running tween stays on this limb if the field changes.
  const engine::BipedLimbChain c = limb;
  SettingTween::setOrTween(
      *solver, [solver, c] { return solver->limb(c)->maintainRotationWeight(); },
      [solver, c](float w) { solver->limb(c)->setMaintainRotationWeight(w); }, value, duration);
}

}  // namespace vandoly
