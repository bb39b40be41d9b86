#pragma once
// The built-in shapes, each centred on the origin:
//   Sphere    diameter 1
//   Capsule   radius 0.5, height 2 along y
//   Cylinder  radius 0.5, height 2 along y, with caps
//   Cube      size 1
//   Plane     10 x 10 in x and z, facing +y
//   Quad      1 x 1 in x and y, facing -z (towards a camera looking along +z)
// The meshes are shared and live for the whole run; change a copy
// (`Mesh::copy`, `MeshFilter::mesh`), not these.
#include <array>

#include "engine/core/FieldCodec.h"

namespace engine {

class Material;
class Mesh;
class SceneObject;
class Transform;

enum class PrimitiveType { Sphere = 0, Capsule = 1, Cylinder = 2, Cube = 3, Plane = 4, Quad = 5 };

template <>
struct EnumNames<PrimitiveType> {
  static constexpr std::array<std::pair<const char*, PrimitiveType>, 6> names{
      {{"Sphere", PrimitiveType::Sphere},
       {"Capsule", PrimitiveType::Capsule},
       {"Cylinder", PrimitiveType::Cylinder},
       {"Cube", PrimitiveType::Cube},
       {"Plane", PrimitiveType::Plane},
       {"Quad", PrimitiveType::Quad}}};
};

Mesh& primitiveMesh(PrimitiveType type);

// The shared white Standard material of new primitives, "Default-Material".
Material& defaultMaterial();

// A new active object named after the shape ("Cube", ...) with a mesh filter
// holding the shared mesh and a mesh renderer with the default material.
SceneObject* createPrimitive(PrimitiveType type, Transform* parent = nullptr);

}  // namespace engine
