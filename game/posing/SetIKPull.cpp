/*
 * On activation writes the pull value to one limb chain of the solver, directly and without a
 * tween.
 */
#include "game/posing/SetIKPull.h"

#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<SetIKPull, engine::Behaviour> registration("SetIKPull", [](auto& t) {
  t.field("ik", &SetIKPull::ik).field("chainType", &SetIKPull::chainType).field("pull", &SetIKPull::pull);
});

}  // namespace

void SetIKPull::onActivate() {
  if (!missing_.check(ik, *this, "IK solver")) return;
  // A chain the solver lacks is skipped without a warning.
  if (engine::BipedIKLimb* limb = ik->limb(chainType)) limb->setPull(pull);
}

}  // namespace vandoly
