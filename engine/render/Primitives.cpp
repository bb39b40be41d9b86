/*
 * Builds the six built-in meshes in code and puts them on new objects. Each make function feeds
 * corners or a profile curve to a MeshBuilder, which settles the winding from the normals and
 * gives up its arrays as a finished mesh. Round shapes are profiles turned about y; flat ones are
 * quads. The first primitiveMesh call builds all six and keeps them.
 */
#include "engine/render/Primitives.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

// Collects vertices and triangles, turning each triangle so that it faces
// the way its vertex normals point (clockwise seen from outside).
class MeshBuilder {
 public:
  int vertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
    positions_.push_back(position);
    normals_.push_back(normal);
    uvs_.push_back(uv);
    return static_cast<int>(positions_.size()) - 1;
  }
  void triangle(int a, int b, int c) {
    const Vec3 face = math::cross(positions_[b] - positions_[a], positions_[c] - positions_[a]);
    // Swapping two corners reverses the winding, so callers may pass them in either order. In
    // makeQuad the first triangle has face (0, 0, 1) against summed normals (0, 0, -3); the dot
    // product is -3, so a, b, c is stored as a, c, b.
    if (math::dot(face, normals_[a] + normals_[b] + normals_[c]) < 0.0f) std::swap(b, c);
    indices_.insert(indices_.end(), {a, b, c});
  }
  void quad(int a, int b, int c, int d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // Rings of a surface of revolution about y: profile point i is (radius,
  // height) with the profile normal (outward, up).
  void lathe(const std::vector<Vec2>& profile, const std::vector<Vec2>& profileNormals, int segments) {
    // Earlier lathes may have left vertices here (the cylinder makes three), so ring indices start
    // from this offset.
    const int first = static_cast<int>(positions_.size());
    // Needs two or more profile points, as v divides by size - 1, and one normal per point. A
    // ring's last vertex sits where its first does but has u = 1, so the texture does not run
    // backwards across the seam.
    for (size_t i = 0; i < profile.size(); ++i)
      for (int s = 0; s <= segments; ++s) {
        const float angle = 2.0f * math::kPi * static_cast<float>(s) / static_cast<float>(segments);
        const Vec3 around{std::cos(angle), 0.0f, std::sin(angle)};
        const Vec3 position = around * profile[i].x + Vec3(0.0f, profile[i].y, 0.0f);
        const Vec3 normal = math::normalized(around * profileNormals[i].x + Vec3(0.0f, profileNormals[i].y, 0.0f));
        vertex(position, normal,
               {static_cast<float>(s) / static_cast<float>(segments),
                static_cast<float>(i) / static_cast<float>(profile.size() - 1)});
      }
    const int row = segments + 1;
    for (size_t i = 0; i + 1 < profile.size(); ++i)
      for (int s = 0; s < segments; ++s) {
        // c is the same step on the next ring. With 24 segments a row is 25, so ring 2, step 3
        // gives a = first + 53 and c = first + 78.
        const int a = first + static_cast<int>(i) * row + s;
        const int c = a + row;
        // Rings of zero radius (poles, cap centres) make degenerate halves: skip them.
        if (profile[i].x > 0.0f) triangle(a, a + 1, c + 1);
        if (profile[i + 1].x > 0.0f) triangle(a, c + 1, c);
      }
  }
  std::unique_ptr<Mesh> build(const char* name) {
    auto mesh = std::make_unique<Mesh>(name);
    mesh->setVertices(std::move(positions_));
    mesh->setNormals(std::move(normals_));
    mesh->setUv(std::move(uvs_));
    mesh->setTriangles(std::move(indices_));
    return mesh;
  }

 private:
  std::vector<Vec3> positions_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<int> indices_;
};

constexpr int kSegments = 24;
constexpr int kRings = 12;

// Latitude rings of a sphere of radius r from the bottom pole up, its centre
// raised by `lift` (the capsule's halves).
void hemisphereRings(float r, float lift, float fromDegrees, float toDegrees, std::vector<Vec2>& points,
                     std::vector<Vec2>& normals) {
  // Both ends are included, giving seven rings. The capsule's two calls each add an equator, at y
  // = -0.5 and y = 0.5, and the strip lathe puts between them is the straight wall.
  for (int i = 0; i <= kRings / 2; ++i) {
    const float latitude =
        (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(kRings / 2)) *
        math::kDegToRad;
    const Vec2 n{std::cos(latitude), std::sin(latitude)};
    normals.push_back(n);
    points.push_back({r * n.x, r * n.y + lift});
  }
}

std::unique_ptr<Mesh> makeCube() {
  MeshBuilder b;
  const Vec3 axes[3] = {kRight, kUp, kForward};
  for (int axis = 0; axis < 3; ++axis)
    for (float side : {-1.0f, 1.0f}) {
      const Vec3 n = axes[axis] * side;
      const Vec3 u = axes[(axis + 1) % 3] * 0.5f;
      const Vec3 v = axes[(axis + 2) % 3] * 0.5f;
      const Vec3 c = n * 0.5f;
      // Each face has four vertices of its own, so its normals stay flat up to the edges. The
      // vertex calls may be evaluated in any order; each returned index still goes to its own
      // corner.
      b.quad(b.vertex(c - u - v, n, {0, 0}), b.vertex(c + u - v, n, {1, 0}), b.vertex(c + u + v, n, {1, 1}),
             b.vertex(c - u + v, n, {0, 1}));
    }
  return b.build("Cube");
}

std::unique_ptr<Mesh> makeQuad() {
  MeshBuilder b;
  const Vec3 n{0.0f, 0.0f, -1.0f};
  b.quad(b.vertex({-0.5f, -0.5f, 0}, n, {0, 0}), b.vertex({0.5f, -0.5f, 0}, n, {1, 0}),
         b.vertex({0.5f, 0.5f, 0}, n, {1, 1}), b.vertex({-0.5f, 0.5f, 0}, n, {0, 1}));
  return b.build("Quad");
}

std::unique_ptr<Mesh> makePlane() {
  MeshBuilder b;
  constexpr int cells = 10;
  for (int z = 0; z <= cells; ++z)
    for (int x = 0; x <= cells; ++x)
      b.vertex({static_cast<float>(x) - 5.0f, 0.0f, static_cast<float>(z) - 5.0f}, kUp,
               {static_cast<float>(x) / cells, static_cast<float>(z) / cells});
  for (int z = 0; z < cells; ++z)
    for (int x = 0; x < cells; ++x) {
      // Relies on x being the inner loop above: at x = 3, z = 2, a is 25 and the corners are 25,
      // 26, 37 and 36.
      const int a = z * (cells + 1) + x;
      b.quad(a, a + 1, a + cells + 2, a + cells + 1);
    }
  return b.build("Plane");
}

std::unique_ptr<Mesh> makeSphere() {
  std::vector<Vec2> points, normals;
  for (int i = 0; i <= kRings; ++i) {
    const float latitude = (-90.0f + 180.0f * static_cast<float>(i) / kRings) * math::kDegToRad;
    const Vec2 n{std::cos(latitude), std::sin(latitude)};
    normals.push_back(n);
    points.push_back(n * 0.5f);
  }
  // The cosine of a rounded 90 degrees is not exactly zero; a true zero closes the pole to a point
  // and makes lathe skip the empty triangles.
  points.front().x = points.back().x = 0.0f;
  MeshBuilder b;
  b.lathe(points, normals, kSegments);
  return b.build("Sphere");
}

std::unique_ptr<Mesh> makeCylinder() {
  MeshBuilder b;
  // Wall and caps are separate lathes, so the rim has one set of vertices with outward normals and
  // one with normals along y, which keeps the edge sharp.
  b.lathe({{0.5f, -1.0f}, {0.5f, 1.0f}}, {{1, 0}, {1, 0}}, kSegments);
  b.lathe({{0.0f, -1.0f}, {0.5f, -1.0f}}, {{0, -1}, {0, -1}}, kSegments);
  b.lathe({{0.5f, 1.0f}, {0.0f, 1.0f}}, {{0, 1}, {0, 1}}, kSegments);
  return b.build("Cylinder");
}

std::unique_ptr<Mesh> makeCapsule() {
  std::vector<Vec2> points, normals;
  hemisphereRings(0.5f, -0.5f, -90.0f, 0.0f, points, normals);
  hemisphereRings(0.5f, 0.5f, 0.0f, 90.0f, points, normals);
  points.front().x = points.back().x = 0.0f;
  MeshBuilder b;
  b.lathe(points, normals, kSegments);
  return b.build("Capsule");
}

}  // namespace

Mesh& primitiveMesh(PrimitiveType type) {
  // The order must follow the PrimitiveType values, which index this array.
  static const std::unique_ptr<Mesh> meshes[] = {makeSphere(), makeCapsule(), makeCylinder(),
                                                 makeCube(),   makePlane(),   makeQuad()};
  const int index = static_cast<int>(type);
  // A value outside 0..5 yields the cube.
  return *meshes[index >= 0 && index < 6 ? index : static_cast<int>(PrimitiveType::Cube)];
}

Material& defaultMaterial() {
  static Material material(&Shader::standard(), "Default-Material");
  return material;
}

SceneObject* createPrimitive(PrimitiveType type, Transform* parent) {
  Mesh& mesh = primitiveMesh(type);
  SceneObject* object = SceneObject::create(mesh.name, parent);
  object->addComponent<MeshFilter>()->setSharedMesh(&mesh);
  object->addComponent<MeshRenderer>()->setSharedMaterial(&defaultMaterial());
  return object;
}

}  // namespace engine
