/*
 * Tests the rules that correct where a guide point may be dragged. A table first feeds single
 * moves to each snapper, giving the place before, the place wanted and the place expected, with no
 * character involved. A second fixture then puts a snapper on a real left-hand point and follows a
 * drag from the touch handlers through the end of the frame to the solver's effector.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedIK.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKGuidePointDoNotCrossAxisSnapper.h"
#include "game/posing/IKGuidePointMaintainMinimumDistanceCondition.h"
#include "game/posing/IKGuidePointSnapperKeepOutsideOfRadius.h"
#include "game/posing/IKGuidePointSnapperKeepWithinRadius.h"
#include "game/posing/IKGuidePointYAboveSnapper.h"
#include "game/posing/IKGuidePointYAboveZeroSnapper.h"
#include "tests/game/posing/IKFigureFixture.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;

class IKGuidePointSnapperTest : public engine::testing::WorldTest {
 protected:
  // Makes a bare object at a given place, for snappers that measure from a transform instead of a
  // fixed point.
  engine::Transform& at(Vec3 p) {
    engine::Transform& t = makeObject("Mark").transform();
    t.setPosition(p);
    return t;
  }
};

// make is a factory, so each snapper comes into being only when its case runs. snapped is checked
// in every case: where snaps is false it equals after, meaning the snapper must hand back the
// wanted place unchanged.
struct SnapCase {
  const char* name;
  std::function<IKGuidePointSnapper*()> make;
  Vec3 before;
  Vec3 after;
  bool snaps;
  Vec3 snapped;
};

TEST_F(IKGuidePointSnapperTest, EverySnapperCorrectsOnlyTheMovesItForbids) {
  // The outer lambda takes the setting and the inner one builds the snapper. The inner one has to
  // copy y, because the outer call has long returned when the case runs.
  auto yAbove = [this](float y) {
    return [this, y] {
      auto* s = makeObject("Snapper").addComponent<IKGuidePointYAboveSnapper>();
      s->y = y;
      return s;
    };
  };
  auto doNotCrossY = [this](bool greater) {
    return [this, greater] {
      auto* s = makeObject("Snapper").addComponent<IKGuidePointDoNotCrossAxisSnapper>();
      s->axis = CrossLineProgressProvider::Axis::Y;
      // Only the y of 1 should count. The 5s on the other axes differ from every case, so a
      // snapper that also copied x or z would be caught.
      s->boundary = &at({5, 1, 5});
      s->mustBeGreaterThan = greater;
      return s;
    };
  };
  auto within = [this](float r) {
    return [this, r] {
      auto* s = makeObject("Snapper").addComponent<IKGuidePointSnapperKeepWithinRadius>();
      s->center = &at({0, 0, 0});
      s->radius = r;
      return s;
    };
  };
  auto outside = [this](float r) {
    return [this, r] {
      auto* s = makeObject("Snapper").addComponent<IKGuidePointSnapperKeepOutsideOfRadius>();
      s->center = &at({0, 0, 0});
      s->radius = r;
      return s;
    };
  };
  auto keepAway = [this] {
    auto* s = makeObject("Snapper").addComponent<IKGuidePointMaintainMinimumDistanceCondition>();
    s->maintainMinDistanceFromTransform = &at({0, 0, 0});
    s->distance = 0.5f;
    return s;
  };
  auto aboveZero = [this] {
    return makeObject("Snapper").addComponent<IKGuidePointYAboveZeroSnapper>();
  };
  // Moves are corrected along the shortest path: beyond a rim, (0, 3, 0) goes to (0, 1, 0), and
  // below a height only y changes. A radius of 0 has opposite effects: keeping within it pulls
  // everything onto the centre, while keeping outside it forbids nothing.
  const SnapCase cases[] = {
      {"below the height is raised", yAbove(0.5f), {0, 1, 0}, {1, 0.2f, 2}, true, {1, 0.5f, 2}},
      {"above the height is kept", yAbove(0.5f), {0, 1, 0}, {1, 0.7f, 2}, false, {1, 0.7f, 2}},
      {"below zero is raised to zero", aboveZero, {0, 1, 0}, {3, -0.4f, 1}, true, {3, 0, 1}},
      {"above zero is kept", aboveZero, {0, 1, 0}, {3, 0.4f, 1}, false, {3, 0.4f, 1}},
      {"under the boundary is clamped up", doNotCrossY(true), {0, 2, 0}, {2, 0.8f, 3}, true, {2, 1, 3}},
      {"over the boundary is kept", doNotCrossY(true), {0, 2, 0}, {2, 1.2f, 3}, false, {2, 1.2f, 3}},
      {"over a lower-side boundary is clamped down", doNotCrossY(false), {0, 0, 0}, {2, 1.2f, 3}, true, {2, 1, 3}},
      {"outside the sphere is pulled to its rim", within(1.0f), {0, 0, 0}, {0, 3, 0}, true, {0, 1, 0}},
      {"a sphere of radius 0 pulls onto the centre", within(0.0f), {0, 0, 0}, {2, 0, 0}, true, {0, 0, 0}},
      {"inside the keep-out sphere is pushed to its rim", outside(1.0f), {2, 0, 0}, {0.5f, 0, 0}, true, {1, 0, 0}},
      {"a keep-out sphere of radius 0 never snaps", outside(0.0f), {2, 0, 0}, {0.1f, 0, 0}, false, {0.1f, 0, 0}},
      // Undone, not pushed out to the minimum distance.
      {"too close undoes the move", keepAway, {1, 0, 0}, {0.4f, 0, 0}, true, {1, 0, 0}},
      {"far enough is kept", keepAway, {1, 0, 0}, {0.6f, 0, 0}, false, {0.6f, 0, 0}},
  };
  for (const SnapCase& c : cases) {
    SCOPED_TRACE(c.name);
    IKGuidePointSnapper* snapper = c.make();
    // No case expects 99, so a snapper that returns without writing its result fails the
    // comparison.
    Vec3 snapped(99.0f);
    EXPECT_EQ(snapper->snapPosition(c.before, c.after, snapped), c.snaps);
    EXPECT_VEC3_NEAR(snapped, c.snapped);
  }
}

class IKGuidePointSnapperOnFigureTest : public testing::IKFigureFixture {
 protected:
  // Gives the point its snapper while the object is inactive, so that the point can find it on its
  // own object when it starts. The snapper comes back through the reference, and the three frames
  // let the point initialise before it is returned.
  IKGuidePoint* point(IKGuidePointSnapper*& snapper, float y) {
    engine::SceneObject& pointObject = makeObject("Left Hand");
    pointObject.setActive(false);
    auto* p = pointObject.addComponent<IKGuidePoint>();
    p->effectorType = engine::BipedEffector::LeftHand;
    p->ik = ik;
    auto* s = pointObject.addComponent<IKGuidePointYAboveSnapper>();
    s->y = y;
    snapper = s;
    pointObject.setActive(true);
    stepFrames(3);
    return p;
  }
};

TEST_F(IKGuidePointSnapperOnFigureTest, AMoveWithinReachIsSnappedAtTheEndOfTheFrameAndTheLimbFollows) {
  IKGuidePointSnapper* snapper = nullptr;
  // The limit is the hand's own height, read before the point exists, so any downward part of the
  // drag is forbidden and the sideways part is free.
  const float handHeight = bone(engine::BipedEffector::LeftHand).position().y;
  IKGuidePoint* p = point(snapper, handHeight);
  ASSERT_TRUE(p->initialized);
  EXPECT_EQ(p->snapper.get(), snapper);
  const Vec3 start = p->controlPoint->position();
  const Vec3 delta(0.1f, -0.3f, 0.0f);
  p->handleTouchToggled(start, true);
  p->handleTouchMoved(start + delta, delta);
  // The handlers only record the wanted move, and the correction comes at the end of the frame. Of
  // the delta (0.1, -0.3, 0), only the 0.1 along x then remains, and the effector has to be at
  // that same place.
  stepFrames(1);
  const Vec3 expected(start.x + 0.1f, handHeight, start.z);
  EXPECT_VEC3_WITHIN(p->controlPoint->position(), expected, 1e-4f);
  EXPECT_VEC3_WITHIN(ik->effector(engine::BipedEffector::LeftHand)->position(), expected, 1e-4f);
}

}  // namespace
}  // namespace vandoly
