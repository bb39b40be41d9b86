// The velocity trail: its head follows the object, points drift by the
// velocity and expire in scaled time.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Time.h"
#include "game/feedback/TrailRendererWithVelocity.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;

class TrailRendererWithVelocityTest : public engine::testing::WorldTest {
 protected:
  TrailRendererWithVelocityTest() {
    engine::SceneObject& o = makeObject("Ball");
    o.setActive(false);
    line = o.addComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    trail = o.addComponent<TrailRendererWithVelocity>();
    o.setActive(true);
  }
  // Moves the ball by `step` every frame for `frames` frames.
  void move(Vec3 step, int frames) {
    for (int i = 0; i < frames; ++i) {
      trail->transform().setPosition(trail->transform().position() + step);
      stepFrames(1);
    }
  }

  engine::LineRenderer* line = nullptr;
  TrailRendererWithVelocity* trail = nullptr;
};

TEST_F(TrailRendererWithVelocityTest, OnCreationTheLineShowsTheHeadInWorldSpace) {
  EXPECT_TRUE(line->useWorldSpace);
  ASSERT_EQ(line->positionCount(), 1);
  EXPECT_EQ(trail->points.size(), 1u);
}

TEST_F(TrailRendererWithVelocityTest, PointsDriftExpireAndFollowTheirRules) {
  struct Case {
    const char* name;
    Vec3 velocity;
    float multiplier;
    float timeScale;
    float lifetime;
    Vec3 step;     // moved each frame, for 60 frames
    int points;    // after those frames
    Vec3 oldest;   // the last point then
  };
  const Case cases[] = {
      // The head, the point added on the first frame, and one a frame (0.2 apart).
      {"still velocity draws the path", Vec3(0.0f), 1.0f, 1.0f, 5.0f, {0.2f, 0, 0}, 62, {0, 0, 0}},
      // The oldest point has drifted 60 frames × 1/60 s × 2 down.
      {"points drift by -velocity x time x multiplier", {0, 1, 0}, 2.0f, 1.0f, 5.0f, {0.2f, 0, 0}, 62, {0, -2, 0}},
      // Too close together: a point only every other frame.
      {"closer than the minimum distance", Vec3(0.0f), 1.0f, 1.0f, 5.0f, {0.06f, 0, 0}, 32, {0, 0, 0}},
      // Half a second of scaled time with a lifetime of a quarter: only the
      // last 30 frames' points are left (the one a quarter old has just gone).
      {"expiry in scaled time", Vec3(0.0f), 1.0f, 0.5f, 0.25f, {0.2f, 0, 0}, 31, {6.2f, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trail->transform().setPosition(Vec3(0.0f));
    trail->points.assign(1, Vec3(0.0f));
    trail->spawnTimes.clear();
    engine::Time::setTimeScale(c.timeScale);
    trail->velocity = c.velocity;
    trail->velocityMultiplier = c.multiplier;
    trail->lifetime = c.lifetime;
    stepFrames(1);  // adds the first point where the ball stands
    move(c.step, 60);
    ASSERT_EQ(static_cast<int>(trail->points.size()), c.points);
    EXPECT_EQ(line->positionCount(), c.points);
    EXPECT_VEC3_WITHIN(trail->points.front(), trail->transform().position(), 1e-5f);
    EXPECT_VEC3_WITHIN(trail->points.back(), c.oldest, 1e-3f);
    EXPECT_VEC3_WITHIN(line->positions.back(), c.oldest, 1e-3f);
    EXPECT_EQ(trail->spawnTimes.size() + 1, trail->points.size());
  }
  engine::Time::setTimeScale(1.0f);
}

TEST_F(TrailRendererWithVelocityTest, AStillTrailKeepsOnlyPointsWhereItStandsOnceTheOthersExpire) {
  trail->lifetime = 1.0f;
  move({0.5f, 0, 0}, 30);
  stepSeconds(1.5f);
  // The head and the one point every trail keeps beside it, both at the ball.
  ASSERT_EQ(trail->points.size(), 2u);
  for (const Vec3& p : trail->points) EXPECT_VEC3_WITHIN(p, Vec3(15, 0, 0), 1e-4f);
}

TEST_F(TrailRendererWithVelocityTest, ListenerListsSetTheVelocityMultiplier) {
  const engine::OperationInfo* op =
      engine::TypeRegistry::instance().get(*trail).findOperation("setVelocityMultiplier");
  ASSERT_NE(op, nullptr);
  op->call(*trail, 0.25f);
  EXPECT_FLOAT_EQ(trail->velocityMultiplier, 0.25f);
}

}  // namespace
}  // namespace vandoly
