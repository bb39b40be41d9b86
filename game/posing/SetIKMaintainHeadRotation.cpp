/*
 * On activation sets or tweens the solver's weight for maintaining head rotation.
 */
#include "game/posing/SetIKMaintainHeadRotation.h"

#include "engine/core/TypeRegistry.h"
#include "game/posing/SettingTween.h"

namespace vandoly {
namespace {

using C = SetIKMaintainHeadRotation;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetIKMaintainHeadRotation", [](auto& t) {
  t.field("ik", &C::ik).field("duration", &C::duration).field("value", &C::value);
});

}  // namespace

void SetIKMaintainHeadRotation::onActivate() {
  if (!missing_.check(ik, *this, "IK solver")) return;
  // The callbacks capture this local copy, not the component, so reassigning ik later leaves a
  // running tween on the solver it began with.
  engine::Ref<engine::BipedIK> solver = ik;
  SettingTween::setOrTween(
      *solver, [solver] { return solver->headMaintainRotationWeight(); },
      [solver](float w) { solver->setHeadMaintainRotationWeight(w); }, value, duration);
}

}  // namespace vandoly
