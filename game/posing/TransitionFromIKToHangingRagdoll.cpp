/*
 * Switches the figure over within a single activation, with no tween or wait. Each of the three
 * references is optional: a missing one skips its own part and leaves the others to work.
 */
#include "game/posing/TransitionFromIKToHangingRagdoll.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"

namespace vandoly {
namespace {

using C = TransitionFromIKToHangingRagdoll;
const engine::TypeRegistration<C, engine::Behaviour> registration("TransitionFromIKToHangingRagdoll", [](auto& t) {
  t.field("ik", &C::ik).field("configuredJoint", &C::configuredJoint).field("puppet", &C::puppet);
});

}  // namespace

void TransitionFromIKToHangingRagdoll::onActivate() {
  if (ik) ik->setEnabled(false);
  if (configuredJoint) configuredJoint->object().setActive(true);
  if (!puppet) return;
  puppet->setMappingWeight(1.0f);
  puppet->setPinWeight(0.0f);
  puppet->setMuscleWeight(1.0f);
}

}  // namespace vandoly
