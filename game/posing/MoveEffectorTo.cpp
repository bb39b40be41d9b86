/*
 * Tweens an effector of the biped solver from where it is to this object's position, read once on
 * activation.
 */
#include "game/posing/MoveEffectorTo.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace vandoly {
namespace {

using C = MoveEffectorTo;
const engine::TypeRegistration<C, engine::Behaviour> registration("MoveEffectorTo", [](auto& t) {
  t.field("ik", &C::ik).field("effectorType", &C::effectorType).field("duration", &C::duration);
});

}  // namespace

void MoveEffectorTo::onActivate() {
  // The order matters: the second check dereferences ik, which the first has shown to be present.
  if (!missing_.check(ik, *this, "IK solver") || !missing_.check(ik->effector(effectorType), *this, "effector")) return;
  // The lambdas hold copies of the reference and the type instead of `this`, so the tween does not
  // read this component's fields while it runs.
  engine::Ref<engine::BipedIK> solver = ik;
  const engine::BipedEffector type = effectorType;
  engine::Tweens::to([solver, type] { return solver->effector(type)->position(); },
                     [solver, type](const engine::Vec3& p) { solver->effector(type)->setPosition(p); },
                     transform().position(), duration)
      .setTarget(solver.get());
}

}  // namespace vandoly
