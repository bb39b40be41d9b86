/*
 * Hands the simulation a default JointDesc, discarding whatever the caller's desc held before.
 */
#include "engine/physics/FixedJoint.h"

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

const TypeRegistration<FixedJoint, Joint> registration("FixedJoint");

}  // namespace

void FixedJoint::describe(detail::JointDesc& desc) const { desc = detail::JointDesc{}; }

}  // namespace engine
