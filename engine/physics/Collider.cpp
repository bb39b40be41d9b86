/*
 * Enters a collider into the physics world and takes it out again as its live and enabled flags
 * change. Activation and setEnabled both go through refreshRegistration, while changed settings go
 * through shapeChanged. A non-null state_ marks the collider as simulated, and several methods
 * branch on it.
 */
#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/ColliderState.h"
#include "engine/physics/detail/ShapeFactory.h"

namespace engine {
namespace {

const TypeRegistration<Collider, Component> registration("Collider", [](auto& t) {
  t.property("enabled", &Collider::enabled, &Collider::setEnabled)
      .property("isTrigger", &Collider::isTrigger, &Collider::setIsTrigger);
});

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::onActivate() {
  live_ = true;
  refreshRegistration();
}

void Collider::onDeactivate() {
  live_ = false;
  refreshRegistration();
}

// Acts only when the wanted state and state_ disagree, so disabling an inactive collider touches
// no world. If no world is found, nothing is added.
void Collider::refreshRegistration() {
  const bool wanted = live_ && enabled_;
  if (wanted && !state_) {
    world_ = PhysicsWorld::of(*this);
    if (world_) world_->add(*this);
  } else if (!wanted && state_) {
    world_->remove(*this);
  }
}

void Collider::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  refreshRegistration();
}

void Collider::setIsTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  shapeChanged();
}

void Collider::shapeChanged() {
  if (state_) world_->shapeChanged(*this);
}

// A simulated collider answers from its state; otherwise the search climbs from its own object, so
// the nearest body wins.
Rigidbody* Collider::attachedRigidbody() const {
  if (state_) return state_->body;
  for (const SceneObject* o = &object(); o; o = o->parent())
    if (Rigidbody* rb = o->getComponent<Rigidbody>()) return rb;
  return nullptr;
}

Bounds Collider::bounds() const { return detail::shapeBounds(shapeDesc(), detail::worldPoseOf(transform())); }

}  // namespace engine
