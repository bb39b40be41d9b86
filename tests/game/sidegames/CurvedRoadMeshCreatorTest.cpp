/*
 * Builds road meshes along Bezier paths and checks their vertices, triangle lists and holder
 * object. The fixture sets up a road whose creator reads a path and a profile of points; a test
 * picks the path and usually the profile, then calls build() and reads the mesh. Expected sizes
 * are computed from the number of path points, so they hold however finely the curve is divided.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "game/path/BezierPath.h"
#include "game/path/Bendwire.h"
#include "game/path/VertexPath.h"
#include "game/sidegames/BendwireHolder.h"
#include "game/sidegames/CurvedRoadMeshCreator.h"
#include "game/sidegames/RoadSurfaceDefinition.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec2;
using engine::Vec3;

class CurvedRoadMeshCreatorTest : public engine::testing::WorldTest {
 protected:
  CurvedRoadMeshCreatorTest() {
    engine::SceneObject& level = makeObject("Level");
    path = makeObject("Path", &level).addComponent<Bendwire>();
    engine::SceneObject& road = makeObject("Road", &level);
    creator = road.addComponent<CurvedRoadMeshCreator>();
    profile = road.addComponent<RoadSurfaceDefinition>();
    profile->height = 0.2f;
    creator->surfaceDefinition = profile;
    creator->bendwire = path;
  }

  void usePath(const std::vector<Vec3>& anchors, bool closed) { path->setBezierPath(BezierPath(anchors, closed)); }

  const engine::Mesh& built() {
    creator->build();
    return *creator->mesh;
  }

  Bendwire* path = nullptr;
  CurvedRoadMeshCreator* creator = nullptr;
  RoadSurfaceDefinition* profile = nullptr;
};

const std::vector<Vec3> kWavy{{0, 0, 0}, {1, 0, 3}, {-1, 0, 6}, {1, 0, 9}, {0, 0, 12}};

TEST_F(CurvedRoadMeshCreatorTest, CountsFollowTheProfileAndThePathPoints) {
  struct Case {
    std::vector<Vec2> points;
  };
  usePath(kWavy, false);
  const int c = path->path().NumPoints();
  ASSERT_GT(c, 2);
  for (const Case& k : std::vector<Case>{{{{0.0f, 0.0f}}}, {{{0.0f, 0.0f}, {0.5f, 0.0f}, {0.7f, -0.1f}}}}) {
    profile->points = k.points;
    const int n = static_cast<int>(k.points.size());
    const engine::Mesh& mesh = built();
    // n profile points give 4n + 4 vertices per path point and, in each of the first two
    // submeshes, 4n - 2 triangles per segment; an open path has c - 1 segments. One profile point
    // makes 8 vertices and 2 triangles, three make 16 and 10. The third submesh exists but stays
    // empty.
    EXPECT_EQ(static_cast<int>(mesh.vertices().size()), (4 * n + 4) * c);
    ASSERT_EQ(mesh.subMeshCount(), 3);
    EXPECT_EQ(static_cast<int>(mesh.getTriangles(0).size()), 3 * (4 * n - 2) * (c - 1));
    EXPECT_EQ(static_cast<int>(mesh.getTriangles(1).size()), 3 * (4 * n - 2) * (c - 1));
    EXPECT_TRUE(mesh.getTriangles(2).empty());
  }
}

TEST_F(CurvedRoadMeshCreatorTest, OnePointProfileFacesUpAndHangsItsUndersideBelow) {
  usePath(kWavy, false);
  profile->points = {{0.3f, 0.0f}};
  const engine::Mesh& mesh = built();
  // The test sets no normals; build() fills them in, and a single point gets straight up.
  ASSERT_EQ(profile->normals, std::vector<Vec2>{Vec2(0.0f, 1.0f)});
  const VertexPath& p = path->path();
  const Vec3 up = engine::math::cross(p.GetTangent(0), p.GetNormal(0));
  EXPECT_VEC3_WITHIN(mesh.normals()[0], up, 1e-5f);
  // Vertex 0 lies 0.3 out on the negative side of the path's normal. Vertex 2 has the same place,
  // lowered by the profile's height of 0.2.
  EXPECT_VEC3_WITHIN(mesh.vertices()[0], p.GetPoint(0) - p.GetNormal(0) * 0.3f, 1e-5f);
  EXPECT_VEC3_WITHIN(mesh.vertices()[2], p.GetPoint(0) - p.GetNormal(0) * 0.3f - up * 0.2f, 1e-5f);
}

TEST_F(CurvedRoadMeshCreatorTest, ClosedRoadJoinsItsLastPointToTheFirst) {
  usePath({{0, 0, 0}, {5, 0, 5}, {0, 0, 10}, {-5, 0, 5}}, true);
  profile->points = {{0.0f, 0.0f}, {0.5f, 0.0f}};
  const int c = path->path().NumPoints();
  const engine::Mesh& mesh = built();
  const std::vector<int>& top = mesh.getTriangles(0);
  // Two profile points give 6 triangles, or 18 indices, per segment. A closed path has c segments
  // and not c - 1.
  ASSERT_EQ(static_cast<int>(top.size()), 3 * 6 * c);
  const int vertices = static_cast<int>(mesh.vertices().size());
  EXPECT_TRUE(std::all_of(top.begin(), top.end(), [&](int i) { return i >= 0 && i < vertices; }));
  // The closing segment's first triangle runs from the last point to the first.
  const int last = (c - 1) * 12;
  // With 12 vertices per path point, those of the last point begin at (c - 1) * 12. The closing
  // segment wraps to vertex 0, as c * 12 would lie past the end.
  EXPECT_EQ(std::vector<int>(top.end() - 18, top.end() - 15), (std::vector<int>{last, 0, last + 2}));
}

TEST_F(CurvedRoadMeshCreatorTest, CoversTheChosenRangeOfPathPoints) {
  usePath(kWavy, false);
  profile->points = {{0.0f, 0.0f}};
  // An end index of 0 stands for the end of the path.
  creator->endIndex = 0;
  EXPECT_EQ(creator->getEndIndexExclusive(), path->path().NumPoints());
  creator->startIndex = 1;
  creator->endIndex = 4;
  EXPECT_EQ(creator->getEndIndexExclusive(), 5);
  // endIndex is inclusive: 1 to 4 covers four path points at 8 vertices each, 32 in all.
  EXPECT_EQ(built().vertices().size(), 8u * 4u);
}

TEST_F(CurvedRoadMeshCreatorTest, EmptyProfileBuildsAnEmptyMeshWithAWarning) {
  usePath(kWavy, false);
  // No profile points are set, and build() still leaves a mesh to read, empty but not null.
  const engine::Mesh& mesh = built();
  EXPECT_TRUE(mesh.vertices().empty());
  EXPECT_TRUE(log.contains("Road Road has no profile points or no path points to cover"));
}

TEST_F(CurvedRoadMeshCreatorTest, KeepsItsMeshOnAHolderBesideIt) {
  usePath(kWavy, false);
  profile->points = {{0.0f, 0.0f}};
  creator->build();
  engine::SceneObject* holder = creator->meshHolder();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name(), "Road Mesh Holder");
  ASSERT_NE(holder->getComponent<BendwireHolder>(), nullptr);
  EXPECT_EQ(holder->getComponent<BendwireHolder>()->bendwire.get(), path);
  EXPECT_FALSE(holder->getComponent<BendwireHolder>()->isStraightPath());
  EXPECT_EQ(holder->getComponent<engine::MeshFilter>()->sharedMesh(), creator->mesh.get());
  // A second build must reuse the holder; counting by name among the road's siblings also catches
  // a duplicate that the pointer check would miss.
  creator->build();
  EXPECT_EQ(creator->meshHolder(), holder);
  int holders = 0;
  for (const auto& child : creator->transform().parent()->object().children()) holders += child->name() == "Road Mesh Holder";
  EXPECT_EQ(holders, 1);
}

}  // namespace
}  // namespace vandoly
