#pragma once
// What the simulation knows of one of its collision objects, reached through
// the object's user pointer: a body (with its solid colliders) or a static
// or trigger collider standing alone.
#include <vector>

namespace engine {
class Collider;
class Rigidbody;
}

namespace engine::detail {

struct Participant {
  Rigidbody* body = nullptr;          // the body it is or moves with; null when static
  Collider* collider = nullptr;       // the one collider it stands for, else null
  const std::vector<Collider*>* children = nullptr;  // a body's shaped colliders, in child order
  int layer = 0;
  bool trigger = false;
  bool dynamic = false;   // a body the simulation moves
  bool hasShape = false;

  // The collider of a contact or ray hit on child `index` (as Bullet numbers
  // the children of a compound shape); null when there is none.
  Collider* colliderAt(int index) const {
    if (collider) return collider;
    if (!children || index < 0 || index >= static_cast<int>(children->size())) return nullptr;
    return (*children)[static_cast<size_t>(index)];
  }
};

}  // namespace engine::detail
