/*
 * Builds small meshes by hand and checks their boxes, triangle lists, normals and blend shapes,
 * then does the same for the built-in primitives. Triangles and blend shape frames are checked
 * against the vertices when they are set, so vertices have to come first. Other setters accept bad
 * data and leave it to validationError() to report. The last test follows a mesh through a filter,
 * a renderer and a cloned object to show when it is shared and when it is copied.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/math/Vector.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class MeshTest : public testing::WorldTest {
 protected:
  // Two triangles of a unit square in the xz plane.
  static std::unique_ptr<Mesh> square() {
    auto mesh = std::make_unique<Mesh>("Square");
    // Vertices go in before the triangles, because an index with no vertex behind it makes
    // setTriangles refuse the whole list.
    mesh->setVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}});
    mesh->setTriangles({0, 2, 1, 0, 3, 2});
    return mesh;
  }
};

TEST_F(MeshTest, ProceduralSubMeshesAndBounds) {
  Mesh mesh("Road");
  mesh.setVertices({{-1, 0, 0}, {1, 0, 0}, {1, 0, 4}, {-1, 0, 4}, {-1, -0.5f, 0}, {1, -0.5f, 4}});
  EXPECT_VEC3_NEAR(mesh.bounds().min(), (Vec3{-1, -0.5f, 0}));
  EXPECT_VEC3_NEAR(mesh.bounds().max(), (Vec3{1, 0, 4}));
  // The second sub-mesh has to exist before it can be filled, as setTriangles refuses an index
  // beyond the count.
  mesh.setSubMeshCount(2);
  mesh.setTriangles({0, 2, 1, 0, 3, 2}, 0);
  mesh.setTriangles({4, 5, 1}, 1);
  EXPECT_EQ(mesh.subMeshCount(), 2);
  EXPECT_EQ(mesh.getTriangles(1), (std::vector<int>{4, 5, 1}));
  // Without an index the lists of both sub-meshes are joined: 6 + 3 = 9. Asking for a sub-mesh
  // that does not exist gives an empty list.
  EXPECT_EQ(mesh.triangles().size(), 9u);
  EXPECT_TRUE(mesh.getTriangles(2).empty());

  // Moving vertices by hand leaves the box until it is recalculated.
  std::vector<Vec3> moved = mesh.vertices();
  moved[2] = {5, 3, 9};
  Mesh copy("Copy");
  copy.setVertices(moved);
  EXPECT_VEC3_NEAR(copy.bounds().max(), (Vec3{5, 3, 9}));
  // Setting vertices has already fitted the box, so it is overwritten first; otherwise
  // recalculateBounds() could do nothing and still pass.
  copy.setBounds(Bounds());
  copy.recalculateBounds();
  EXPECT_VEC3_NEAR(copy.bounds().max(), (Vec3{5, 3, 9}));
}

TEST_F(MeshTest, BadTrianglesAreRefusedWithALoggedError) {
  std::unique_ptr<Mesh> mesh = square();
  // Kept to show that a refused call leaves the old triangles whole, with no part of the new list
  // stored.
  const std::vector<int> before = mesh->getTriangles(0);
  mesh->setTriangles({0, 1, 7});
  EXPECT_TRUE(log.contains("Mesh \"Square\": triangles refused: index 7 is outside the 4 vertices"));
  mesh->setTriangles({0, 1});
  EXPECT_TRUE(log.contains("2 indices do not make whole triangles"));
  mesh->setTriangles({0, 1, 2}, 3);
  EXPECT_TRUE(log.contains("sub-mesh 3 does not exist"));
  EXPECT_EQ(mesh->getTriangles(0), before);
}

TEST_F(MeshTest, ValidationFindsWhatContentGotWrong) {
  struct Case {
    const char* what;
    // Each function makes one thing wrong in a fresh square. They use setters that store without
    // checking, since setTriangles would refuse the bad index before validation could see it.
    std::function<void(Mesh&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"short normals", [](Mesh& m) { m.setNormals({{0, 1, 0}}); }, "1 normals for 4 vertices"},
      {"index out of range", [](Mesh& m) { m.setSubMeshes({{0, 1, 9}}); }, "sub-mesh 0: index 9 is outside"},
      {"short deltas",
       [](Mesh& m) { m.setBlendShapes({BlendShape{"Bend", {BlendShapeFrame{100, {{0, 1, 0}}, {}}}}}); },
       "blend shape \"Bend\": the deltas do not match"},
      {"falling weights",
       [](Mesh& m) {
         // Four deltas match the four vertices, so the weights, 100 followed by 50, are the only
         // error left to find.
         const std::vector<Vec3> d(4, Vec3(0.0f));
         m.setBlendShapes({BlendShape{"Bend", {BlendShapeFrame{100, d, {}}, BlendShapeFrame{50, d, {}}}}});
       },
       "frame weights must rise"},
  };
  EXPECT_FALSE(square()->validationError().has_value());
  for (const Case& c : cases) {
    std::unique_ptr<Mesh> mesh = square();
    c.spoil(*mesh);
    auto error = mesh->validationError();
    ASSERT_TRUE(error.has_value()) << c.what;
    EXPECT_NE(error->find(c.message), std::string::npos) << c.what << ": " << *error;
  }
}

TEST_F(MeshTest, RecalculatedNormalsFaceTheClockwiseSide) {
  std::unique_ptr<Mesh> mesh = square();
  // For the triangle 0, 2, 1 the edges are (1, 0, 1) and (1, 0, 0), and their cross product is (0,
  // 1, 0), which points up.
  mesh->recalculateNormals();
  ASSERT_EQ(mesh->normals().size(), 4u);
  // 0 -> 2 -> 1 runs clockwise seen from above in this left-handed frame.
  for (const Vec3& n : mesh->normals()) EXPECT_VEC3_NEAR(n, kUp);
}

TEST_F(MeshTest, BlendShapeFramesByName) {
  std::unique_ptr<Mesh> mesh = square();
  const std::vector<Vec3> up(4, Vec3(0, 1, 0));
  mesh->addBlendShapeFrame("Smile", 50, up);
  mesh->addBlendShapeFrame("Smile", 100, up);
  mesh->addBlendShapeFrame("Frown", 100, up);
  // A refused frame changes nothing: Smile keeps its frames at 50 and 100. Wink is refused on its
  // first frame, so no shape of that name is created and its index is -1.
  mesh->addBlendShapeFrame("Smile", 80, up);  // not above the last frame
  mesh->addBlendShapeFrame("Wink", 100, {{0, 1, 0}});  // wrong count
  EXPECT_EQ(mesh->blendShapeCount(), 2);
  EXPECT_EQ(mesh->getBlendShapeName(1), "Frown");
  EXPECT_EQ(mesh->getBlendShapeIndex("Smile"), 0);
  EXPECT_EQ(mesh->getBlendShapeIndex("Wink"), -1);
  EXPECT_EQ(mesh->getBlendShapeFrameCount(0), 2);
  EXPECT_FLOAT_EQ(mesh->getBlendShapeFrameWeight(0, 1), 100.0f);
  EXPECT_TRUE(log.contains("its weight must be above the last frame's"));
  EXPECT_TRUE(log.contains("the deltas do not match the 4 vertices"));
}

TEST_F(MeshTest, PrimitivesHaveTheirSizesAndOutwardNormals) {
  struct Case {
    PrimitiveType type;
    Vec3 size;
  };
  const Case cases[] = {
      {PrimitiveType::Cube, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},   {PrimitiveType::Capsule, {1, 2, 1}},
      {PrimitiveType::Cylinder, {1, 2, 1}}, {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    Mesh& mesh = primitiveMesh(c.type);
    SCOPED_TRACE(mesh.name);
    EXPECT_VEC3_WITHIN(mesh.bounds().size(), c.size, 1e-3f);
    EXPECT_VEC3_NEAR(mesh.bounds().center, Vec3(0.0f));
    EXPECT_FALSE(mesh.validationError().has_value());
    // Every triangle turns clockwise towards the side its normals face.
    const auto& v = mesh.vertices();
    const auto& n = mesh.normals();
    const auto t = mesh.triangles();
    ASSERT_FALSE(t.empty());
    for (size_t i = 0; i < t.size(); i += 3) {
      // The cross product of two edges points to the side from which the corners run clockwise.
      // Its dot product with the summed corner normals must not be negative; zero is allowed, so a
      // triangle without area passes.
      const Vec3 face = math::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
      EXPECT_GE(math::dot(face, n[t[i]] + n[t[i + 1]] + n[t[i + 2]]), 0.0f);
    }
  }
  EXPECT_VEC3_NEAR(primitiveMesh(PrimitiveType::Quad).normals()[0], (Vec3{0, 0, -1}));
}

TEST_F(MeshTest, CreatedPrimitivesAndTheFiltersOwnCopy) {
  SceneObject* cube = createPrimitive(PrimitiveType::Cube);
  EXPECT_EQ(cube->name(), "Cube");
  auto* filter = cube->getComponent<MeshFilter>();
  auto* renderer = cube->getComponent<MeshRenderer>();
  ASSERT_TRUE(filter && renderer);
  // The primitive is shared by address, so a change to this mesh would reach whatever else uses
  // the built-in cube.
  EXPECT_EQ(filter->sharedMesh(), &primitiveMesh(PrimitiveType::Cube));
  EXPECT_EQ(renderer->sharedMaterial()->name, "Default-Material");

  cube->transform().setPosition({0, 5, 0});
  cube->transform().setLocalScale({2, 2, 2});
  // The unit cube doubled reaches 1 from its centre, so around y = 5 its lowest point is 4.
  EXPECT_VEC3_NEAR(renderer->bounds().min(), (Vec3{-1, 4, -1}));

  // The first call to mesh() copies the shared cube into the filter; later calls return that same
  // copy without a further suffix.
  Mesh* own = filter->mesh();
  EXPECT_EQ(own->name, "Cube Instance");
  EXPECT_EQ(filter->mesh(), own);
  own->setVertices({{0, 0, 0}, {4, 0, 0}});
  EXPECT_VEC3_NEAR(primitiveMesh(PrimitiveType::Cube).bounds().size(), (Vec3{1, 1, 1}));
  // The renderer's box follows the filter's new mesh, with the object's scale applied: 4 * 2 = 8.
  EXPECT_VEC3_NEAR(renderer->bounds().size(), (Vec3{8, 0, 0}));

  SceneObject* clone = instantiate(*cube);
  auto* clonedFilter = clone->getComponent<MeshFilter>();
  EXPECT_NE(clonedFilter->sharedMesh(), own);
  EXPECT_EQ(clonedFilter->sharedMesh()->name, "Cube Instance");
  EXPECT_EQ(clonedFilter->sharedMesh()->vertexCount(), 2);

  // The filter takes ownership of the given mesh and treats it as its own, so mesh() returns it
  // without copying.
  Mesh* given = filter->setMesh(square());
  EXPECT_EQ(filter->mesh(), given);
  // Destroying the cube shows that the clone owns its mesh, which still has the two vertices
  // copied from the edited one.
  destroyImmediate(cube);
  ASSERT_NE(clonedFilter->sharedMesh(), nullptr);
  EXPECT_EQ(clonedFilter->mesh()->vertexCount(), 2);
}

}  // namespace
}  // namespace engine
