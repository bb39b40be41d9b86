/*
 * Builds road meshes along open and closed paths and checks their vertex and index layout. Counts
 * are written in terms of the path's number of points, as that depends on how the curve is
 * sampled. The road does its work in `TriggerManualUpdate()`, so the path has to be shaped and
 * assigned first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "game/path/BezierPath.h"
#include "game/path/Bendwire.h"
#include "game/path/VertexPath.h"
#include "game/sidegames/RoadMeshCreator.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;

class RoadMeshCreatorTest : public engine::testing::WorldTest {
 protected:
  RoadMeshCreatorTest() {
    engine::SceneObject& level = makeObject("Level");
    path = makeObject("Path", &level).addComponent<Bendwire>();
    road = makeObject("Road", &level).addComponent<RoadMeshCreator>();
  }

  Bendwire* path = nullptr;
  RoadMeshCreator* road = nullptr;
};

TEST_F(RoadMeshCreatorTest, OpenRoadHasEightVerticesAPointAndAnEndCap) {
  path->setBezierPath(BezierPath(std::vector<Vec3>{{0, 0, 0}, {2, 0, 5}, {0, 0, 10}}));
  road->bendwire = path;
  road->TriggerManualUpdate();
  const engine::Mesh& mesh = *road->mesh;
  const int c = path->path().NumPoints();
  EXPECT_EQ(static_cast<int>(mesh.vertices().size()), 8 * c + 4);
  ASSERT_EQ(mesh.subMeshCount(), 3);
  EXPECT_EQ(static_cast<int>(mesh.getTriangles(0).size()), 6 * (c - 1));
  const std::vector<int>& side = mesh.getTriangles(2);
  ASSERT_EQ(static_cast<int>(side.size()), 12 * (c - 1) + 6);
  // First vertex of the last point. With three points, v is 16, the cap uses vertices 24 to 27 and
  // the total is 28.
  const int v = 8 * (c - 1);
  EXPECT_EQ(std::vector<int>(side.end() - 6, side.end()), (std::vector<int>{v + 8, v + 11, v + 10, v + 8, v + 9, v + 11}));
  // The cap faces backwards, against the direction of the path at its start.
  EXPECT_VEC3_WITHIN(mesh.normals()[static_cast<size_t>(v + 8)], -path->path().GetTangent(0), 1e-5f);
  // The cap stands at the first covered point, half the width to either side.
  EXPECT_NEAR(glm::length(mesh.vertices()[static_cast<size_t>(v + 9)] - mesh.vertices()[static_cast<size_t>(v + 8)]), 0.8f,
              1e-4f);
}

TEST_F(RoadMeshCreatorTest, ClosedRoadWrapsItsLastSegmentToTheFirstPoint) {
  path->setBezierPath(BezierPath(std::vector<Vec3>{{0, 0, 0}, {5, 0, 5}, {0, 0, 10}, {-5, 0, 5}}, true));
  road->bendwire = path;
  road->TriggerManualUpdate();
  const engine::Mesh& mesh = *road->mesh;
  const int c = path->path().NumPoints();
  const std::vector<int>& top = mesh.getTriangles(0);
  ASSERT_EQ(static_cast<int>(top.size()), 6 * c);
  EXPECT_TRUE(std::all_of(top.begin(), top.end(), [&](int i) { return i >= 0 && i < 8 * c; }));
  // Each segment's second index is the next point's first vertex. For the last segment that would
  // be 8 * c, one past the end, so it has to wrap to 0.
  EXPECT_EQ(top[static_cast<size_t>(6 * (c - 1) + 1)], 0);
}

TEST_F(RoadMeshCreatorTest, WithoutAPathAnUpdateBuildsNothing) {
  // The level does contain a path component, but the road's own `bendwire` is left unset.
  road->TriggerManualUpdate();
  EXPECT_FALSE(road->mesh);
  EXPECT_EQ(road->meshHolder(), nullptr);
}

}  // namespace
}  // namespace vandoly
