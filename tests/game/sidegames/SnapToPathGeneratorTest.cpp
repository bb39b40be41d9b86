/*
 * Places props around a straight path and checks which ones the generator moves or turns. The
 * generator sits on the level root and works on the path and props below it, so a test adds both
 * before calling `generate()`. Props farther from the path than the threshold of 1 are snapped and
 * nearer ones are left alone.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "game/path/BezierPath.h"
#include "game/path/Bendwire.h"
#include "game/sidegames/PathSnappable.h"
#include "game/sidegames/SnapToPathGenerator.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;

class SnapToPathGeneratorTest : public engine::testing::WorldTest {
 protected:
  SnapToPathGeneratorTest() {
    root = &makeObject("Level");
    generator = root->addComponent<SnapToPathGenerator>();
    generator->sidePathDistanceSnappingThreshold = 1.0f;
  }

  void addPath() {
    // Straight along +x, so its heading is a quarter turn.
    makeObject("Path", root).addComponent<Bendwire>()->setBezierPath(
        BezierPath(std::vector<Vec3>{{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, false, PathSpace::xz));
  }

  // `at` is a world position, also for a nested prop: (6, 0, 7) under a parent at (5, 0, 4) gives
  // a local position of (1, 0, 3).
  PathSnappable& prop(const Vec3& at, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = makeObject("Prop", parent ? parent : root);
    object.transform().setPosition(at);
    return *object.addComponent<PathSnappable>();
  }

  engine::SceneObject* root = nullptr;
  SnapToPathGenerator* generator = nullptr;
};

TEST_F(SnapToPathGeneratorTest, DropsFarPropsOntoThePathAndLeavesNearOnesAndNestedOnes) {
  addPath();
  PathSnappable& far = prop({5, 0, 4});
  PathSnappable& nested = prop({6, 0, 7}, &far.object());
  PathSnappable& near = prop({12, 0, 0.5f});
  generator->generate();
  EXPECT_VEC3_WITHIN(far.transform().position(), Vec3(5, 0, 0), 1e-3f);
  // The child rides along with its parent, never snapped itself.
  EXPECT_VEC3_WITHIN(nested.transform().localPosition(), Vec3(1, 0, 3), 1e-5f);
  EXPECT_VEC3_WITHIN(near.transform().position(), Vec3(12, 0, 0.5f), 1e-6f);
  // The near prop keeps its initial heading and so serves as the reference for the quarter turn.
  EXPECT_NEAR(engine::math::toEuler(far.transform().rotation()).y, engine::math::toEuler(near.transform().rotation()).y + 90.0f, 1e-2f);
}

TEST_F(SnapToPathGeneratorTest, RotationOnlyTurnsWithoutMoving) {
  addPath();
  generator->snapPosition = false;
  PathSnappable& far = prop({5, 0, 4});
  generator->generate();
  // The prop stays 4 units off the path and takes only its heading.
  EXPECT_VEC3_WITHIN(far.transform().position(), Vec3(5, 0, 4), 1e-6f);
  EXPECT_NEAR(engine::math::toEuler(far.transform().rotation()).y, 90.0f, 1e-2f);
}

TEST_F(SnapToPathGeneratorTest, WithoutAPathNothingMoves) {
  PathSnappable& far = prop({5, 0, 4});
  generator->generate();
  // A missing path is reported in the log, and the prop keeps its place.
  EXPECT_TRUE(log.contains("Snapping to a path needs a path holder in the level"));
  EXPECT_VEC3_WITHIN(far.transform().position(), Vec3(5, 0, 4), 1e-6f);
}

TEST_F(SnapToPathGeneratorTest, PathsKeepTheirOwnSpace) {
  addPath();
  auto* bendwire = root->getComponentInChildren<Bendwire>();
  prop({5, 0, 4});
  generator->generate();
  // The path was created in xz space; generating may read it but must not change that setting.
  EXPECT_EQ(bendwire->bezierPath().space, PathSpace::xz);
}

}  // namespace
}  // namespace vandoly
