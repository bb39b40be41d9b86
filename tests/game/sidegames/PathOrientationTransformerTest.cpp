/*
 * Maps layout positions onto a straight path along +z, where x is the sideways offset, y the
 * height and z the distance travelled. Because the path is straight and starts at the origin,
 * mapped points should come back unchanged, which makes the expected values easy to read.
 */
#include <gtest/gtest.h>

#include "game/path/BezierPath.h"
#include "game/path/Bendwire.h"
#include "game/sidegames/PathOrientationTransformer.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;

class PathOrientationTransformerTest : public engine::testing::WorldTest {
 protected:
  PathOrientationTransformerTest() {
    engine::SceneObject& object = makeObject("Path");
    object.transform().setPosition(start);
    auto* bendwire = object.addComponent<Bendwire>();
    bendwire->setBezierPath(BezierPath(std::vector<Vec3>{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}}));
    transformer = object.addComponent<PathOrientationTransformer>();
    transformer->bendwire = bendwire;
  }

  Vec3 start{0.0f, 0.0f, 0.0f};
  PathOrientationTransformer* transformer = nullptr;
};

TEST_F(PathOrientationTransformerTest, MapsLayoutPositionsOntoAStraightPath) {
  EXPECT_VEC3_WITHIN(transformer->transformPosition({1, 2, 5}), Vec3(1, 2, 5), 1e-3f);
  // Before the start the path continues along its first tangent, so a distance of -3 lands at z
  // -3, unlike the far end below.
  EXPECT_VEC3_WITHIN(transformer->transformPosition({1, 2, -3}), Vec3(1, 2, -3), 1e-3f);
  EXPECT_VEC3_WITHIN(transformer->getTangent({0, 0, -1}), Vec3(0, 0, 1), 1e-6f);
  EXPECT_VEC3_WITHIN(transformer->getTangent({0, 0, 4}), Vec3(0, 0, 1), 1e-3f);
  // Past the end it stops at the last point.
  EXPECT_VEC3_WITHIN(transformer->transformPosition({0, 0, 50}), Vec3(0, 0, 20), 1e-3f);
}

TEST_F(PathOrientationTransformerTest, AffinityIgnoresHeight) {
  // The sideways limit lies between 1.5 and 2.5; a height of 40 makes no difference.
  EXPECT_TRUE(transformer->isWithinAffinity({1.5f, 40.0f, 6.0f}));
  EXPECT_FALSE(transformer->isWithinAffinity({2.5f, 0.0f, 6.0f}));
}

TEST_F(PathOrientationTransformerTest, NormalOffsetMovesThePathSideways) {
  // Read before the offset is applied, as the expected point is the original one moved along this
  // normal. `reset()` then has to pick up the new offset.
  const Vec3 normal = transformer->getNormalAtDistance(5.0f);
  transformer->normalOffset = 2.0f;
  transformer->reset();
  EXPECT_VEC3_WITHIN(transformer->getPositionAtDistance(5.0f), Vec3(0, 0, 5) + normal * 2.0f, 1e-2f);
}

}  // namespace
}  // namespace vandoly
