#pragma once
// The vector, rotation and matrix types of the whole program. Conventions:
// y up, z forward, x right, left-handed; angles in degrees at every public
// interface. Quaternions compose right to left: (a * b) turns by b, then a.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using IVec3 = glm::ivec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};

inline Quat identityRotation() { return Quat(1.0f, 0.0f, 0.0f, 0.0f); }

}  // namespace engine
