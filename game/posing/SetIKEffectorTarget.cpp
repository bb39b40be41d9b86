/*
 * On activation points one effector of the solver at the configured transform, directly and
 * without a tween.
 */
#include "game/posing/SetIKEffectorTarget.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = SetIKEffectorTarget;
const engine::TypeRegistration<C, engine::Behaviour> registration("SetIKEffectorTarget", [](auto& t) {
  t.field("ik", &C::ik).field("effectorType", &C::effectorType).field("target", &C::target);
});

}  // namespace

void SetIKEffectorTarget::onActivate() {
  if (!missing_.check(ik, *this, "IK solver")) return;
  // An effector the solver does not have is skipped without a warning.
  if (engine::BipedIKEffector* effector = ik->effector(effectorType)) effector->setTarget(target.get());
}

}  // namespace vandoly
