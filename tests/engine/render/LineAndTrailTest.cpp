/*
 * Checks the points and boxes of line and trail renderers attached to objects in a test world. A
 * line keeps the points it is given, while a trail records its own as frames are stepped. The
 * trail's results therefore depend on moving the object before each step and on the fixed frame
 * time.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class LineAndTrailTest : public testing::WorldTest {};

TEST_F(LineAndTrailTest, LinePointsColoursAndBounds) {
  auto* line = makeObject("Aim").addComponent<LineRenderer>();
  line->startWidth = line->endWidth = 0.2f;
  line->setPositionCount(2);
  line->setPosition(0, {0, 0, 0});
  line->setPosition(1, {4, 2, 0});
  line->setPosition(2, {9, 9, 9});
  EXPECT_TRUE(log.contains("Line \"Aim\": point 2 is outside its 2 points"));
  EXPECT_VEC3_NEAR(line->getPosition(1), (Vec3{4, 2, 0}));

  line->setStartColor(Color::red);
  line->setEndColor(Color(0, 0, 1, 0.5f));
  EXPECT_EQ(line->startColor(), Color::red);
  EXPECT_EQ(line->endColor(), Color(0, 0, 1, 0.5f));
  // Halfway between opaque red and half-transparent blue, alpha is (1 + 0.5) / 2 = 0.75.
  EXPECT_EQ(line->colorGradient.evaluate(0.5f), Color(0.5f, 0, 0.5f, 0.75f));

  // Half the 0.2 width is added on each side of the points.
  EXPECT_VEC3_NEAR(line->bounds().min(), (Vec3{-0.1f, -0.1f, -0.1f}));
  EXPECT_VEC3_NEAR(line->bounds().max(), (Vec3{4.1f, 2.1f, 0.1f}));
  line->useWorldSpace = false;
  // Points are now relative to the object, so the top is 2 + 10 + 0.1 = 12.1.
  line->transform().setPosition({0, 10, 0});
  EXPECT_VEC3_NEAR(line->bounds().max(), (Vec3{4.1f, 12.1f, 0.1f}));
}

TEST_F(LineAndTrailTest, TrailPointsFollowTheObjectAndExpire) {
  world.clock().frameTime = 0.25f;
  SceneObject& ship = makeObject("Ship");
  auto* trail = ship.addComponent<TrailRenderer>();
  trail->time = 0.6f;
  trail->minVertexDistance = 1.0f;
  stepFrames(1);
  EXPECT_EQ(trail->positionCount(), 1);
  ship.transform().setPosition({0.5f, 0, 0});  // too close: not recorded
  stepFrames(1);
  EXPECT_EQ(trail->positionCount(), 1);
  ship.transform().setPosition({2, 0, 0});
  stepFrames(1);
  ASSERT_EQ(trail->positionCount(), 2);
  EXPECT_VEC3_NEAR(trail->getPosition(1), (Vec3{2, 0, 0}));
  stepFrames(1);  // t = 1: the first point (t = 0.25) is older than 0.6 s
  EXPECT_EQ(trail->positionCount(), 1);
  trail->emitting = false;
  // No new points are added, and the one from t = 0.75 is 1 s old at t = 1.75.
  stepFrames(3);
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace engine
