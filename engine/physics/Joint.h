#pragma once
// Base of the joints (FixedJoint, HingeJoint, ConfigurableJoint). A joint
// ties the Rigidbody on its own object to `connectedBody`, or to a fixed
// point of the world when that is empty. Adding a joint to an object without
// a body adds a default Rigidbody.
//
// Fields (content), read at every fixed step:
//   connectedBody                 null (the world)
//   anchor                        (0, 0, 0): the joint point, in this object's space
//   axis                          (1, 0, 0): the joint's first axis, in this object's space
//   autoConfigureConnectedAnchor  true: connectedAnchor is set to where the
//                                 anchor is when the joint connects
//   connectedAnchor               (0, 0, 0): the same point in the connected
//                                 body's object space (world space without one)
//   enableCollision               false: the two bodies do not collide with each other
// Angles a joint reports and limits are counted from the pose the bodies
// had when it connected; positive turns go about +axis.
//
// When the connected body is destroyed the joint ends: it holds nothing
// until connectedBody is set again. While either body's object is inactive
// the joint waits and reconnects when both are back.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/physics/detail/JointDesc.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct JointState;
}

class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  Ref<Rigidbody> connectedBody;
  Vec3 anchor{0.0f};
  Vec3 axis{1.0f, 0.0f, 0.0f};
  bool autoConfigureConnectedAnchor = true;
  Vec3 connectedAnchor{0.0f};
  bool enableCollision = false;

  // The body on this joint's object.
  Rigidbody* body() const;
  // True while the joint holds its bodies in the simulation.
  bool isConnected() const;

  // The joint frame's second axis, in this object's space (made square to
  // `axis`); the third is their cross product.
  virtual Vec3 secondaryAxisLocal() const;
  // The six axes as they are to be simulated now.
  virtual void describe(detail::JointDesc& desc) const = 0;

  detail::JointState* simulationState() const { return state_.get(); }

  void onCreate() override;
  void onActivate() override;
  void onDeactivate() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  std::unique_ptr<detail::JointState> state_;
};

}  // namespace engine
