#pragma once
// One place where a ray met a collider.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Vec3 point{0.0f};    // world space
  Vec3 normal{0.0f};   // unit surface normal at the point, facing the ray's origin side
  float distance = 0.0f;  // metres from the ray's origin
  Ref<Collider> collider;
  Ref<Rigidbody> rigidbody;  // the collider's body, null for a static collider

  // The hit collider's transform; null once it is destroyed.
  Transform* transform() const;
};

}  // namespace engine
