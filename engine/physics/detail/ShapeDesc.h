#pragma once
// What a collider asks the physics world to build, in the collider's own
// object space and before the object's scale. Free of Bullet so collider
// headers can name it.
#include <vector>

#include "engine/math/Types.h"

namespace engine::detail {

struct ShapeDesc {
  enum class Kind { Box, Sphere, Capsule, Mesh };

  Kind kind = Kind::Box;
  Vec3 center{0.0f};
  Vec3 size{1.0f};       // box: full size
  float radius = 0.5f;   // sphere, capsule
  float height = 2.0f;   // capsule: end to end, caps included
  int axis = 1;          // capsule: 0 x, 1 y, 2 z
  bool convex = false;   // mesh: use the convex hull of the vertices
  const std::vector<Vec3>* vertices = nullptr;  // mesh, owned by the collider
  const std::vector<int>* indices = nullptr;    // mesh: three per triangle
};

}  // namespace engine::detail
