#pragma once
// What a behaviour hears of a solid contact in onCollisionEnter/Stay/Exit.
// Written from the receiver's side: `collider` is the other one, normals
// point from the other collider towards this one (the way this one is
// pushed), and relativeVelocity is the other's velocity minus this one's, as
// they were before the step that made the contact. A Collision is a value:
// it may be kept and read later; its Refs read null once their targets die.
#include <array>
#include <span>

#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
  Vec3 point{0.0f};     // world space, between the two surfaces
  Vec3 normal{0.0f};    // unit, from the other collider towards this one
  float separation = 0.0f;  // metres; negative while the shapes overlap
};

struct Collision {
  static constexpr int kMaxContacts = 4;

  Ref<Collider> collider;      // the other collider
  Ref<Collider> thisCollider;  // the receiver's own collider in this contact
  Ref<Rigidbody> rigidbody;    // the other collider's body, null for a static one
  Vec3 relativeVelocity{0.0f};
  Vec3 impulse{0.0f};          // N·s the step pushed this side with
  int contactCount = 0;        // 0 in onCollisionExit
  std::array<ContactPoint, kMaxContacts> contactPoints{};

  std::span<const ContactPoint> contacts() const {
    return {contactPoints.data(), static_cast<size_t>(contactCount)};
  }
  // Throws std::out_of_range for an index outside 0..contactCount-1.
  const ContactPoint& getContact(int index) const;
  // The other collider's transform and object; null once it is destroyed.
  Transform* transform() const;
  SceneObject* object() const;
};

}  // namespace engine
