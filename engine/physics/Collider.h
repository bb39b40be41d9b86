#pragma once
// Base of the shapes things collide with (BoxCollider, SphereCollider,
// CapsuleCollider, MeshCollider). A collider belongs to the nearest Rigidbody
// on its object or an ancestor and moves with it; without one it is static
// (it may still be moved by moving its Transform).
//
// Shapes are given in the collider object's space and scaled by the
// object's world (lossy) scale.
//
// Settings (content fields): enabled (true), isTrigger (false). A trigger
// blocks nothing and reports overlaps through onTriggerEnter/Stay/Exit; a
// solid collider reports contacts through onCollisionEnter/Stay/Exit. Either
// needs a body on at least one side (a dynamic one for solid contacts).
// Callbacks go to every behaviour, enabled or not, on the collider's object
// and on its body's object, once per fixed step, after the simulation.
//
// Layers: a body's solid colliders meet others as the body object's layer;
// triggers and static colliders use their own object's layer; rays test
// every collider's own layer.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/physics/detail/ShapeDesc.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderState;
}

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);

  // The body this collider moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  // The world-space box around the collider as its Transform stands now.
  Bounds bounds() const;

  // What the physics world builds; the shape in the object's space.
  virtual detail::ShapeDesc shapeDesc() const = 0;
  bool isSimulated() const { return state_ != nullptr; }
  detail::ColliderState* simulationState() const { return state_.get(); }

  void onActivate() override;
  void onDeactivate() override;

 protected:
  // Subclasses call this when a setting of the shape changed.
  void shapeChanged();

 private:
  friend class PhysicsWorld;
  void refreshRegistration();

  bool enabled_ = true;
  bool isTrigger_ = false;
  bool live_ = false;  // between onActivate and onDeactivate
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<detail::ColliderState> state_;
};

}  // namespace engine
