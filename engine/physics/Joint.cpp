/*
 * Ties a joint's lifetime to the physics world: it makes sure a body exists at creation, joins the
 * world on activation and leaves it on deactivation. Being connected takes both state_ and a
 * constraint inside it, so a joint can hold state and still not be connected.
 */
#include "engine/physics/Joint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/JointState.h"

namespace engine {
namespace {

const TypeRegistration<Joint, Component> registration("Joint", [](auto& t) {
  t.field("connectedBody", &Joint::connectedBody)
      .field("anchor", &Joint::anchor)
      .field("axis", &Joint::axis)
      .field("autoConfigureConnectedAnchor", &Joint::autoConfigureConnectedAnchor)
      .field("connectedAnchor", &Joint::connectedAnchor)
      .field("enableCollision", &Joint::enableCollision);
});

}  // namespace

Joint::Joint() = default;
Joint::~Joint() = default;

Rigidbody* Joint::body() const { return getComponent<Rigidbody>(); }

bool Joint::isConnected() const { return state_ && state_->constraint; }

Vec3 Joint::secondaryAxisLocal() const { return kUp; }

void Joint::onCreate() {
  if (!body()) object().addComponent<Rigidbody>();
}

void Joint::onActivate() {
  world_ = PhysicsWorld::of(*this);
  if (world_) world_->add(*this);
}

void Joint::onDeactivate() {
  // Nothing to remove when activation found no world or the joint holds no state.
  if (world_ && state_) world_->remove(*this);
}

}  // namespace engine
