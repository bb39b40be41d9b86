// The control-point filters: compressed reach along an axis or within a
// sphere, a hard boundary, and trailing.
#include <gtest/gtest.h>

#include "engine/math/Vector.h"
#include "game/posing/ControlPointAxisLimiter.h"
#include "game/posing/ControlPointSmoothing.h"
#include "game/posing/ControlPointSphereLimiter.h"
#include "game/posing/ControlPointTaper.h"
#include "game/posing/GuidePoint.h"
#include "tests/game/posing/PosingFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;

// Builds a level around one guide point and the filter under test. Tests then move the control
// point by hand and call the filter's methods directly, so the number of filter steps is exact.
class ControlPointFilterTest : public testing::PosingFixture {
 protected:
  // A guide point at `origin` with the filter beside it, its fields set
  // before it goes live.
  template <typename F, typename SetUp>
  F& makeFilter(SetUp&& setUp) {
    makeLevel();
    engine::SceneObject& o = child("Point");
    o.transform().setPosition(origin);
    // The point is stored in the fixture before the set-up callback runs, because the limiter
    // tests take its transform as their centre from inside that callback.
    point = o.addComponent<GuidePoint>();
    F* filter = o.addComponent<F>();
    setUp(*filter);
    open();
    // The frame after opening lets the filter start up, so its scale and the point's control point
    // are ready for the test.
    stepFrames(1);
    return *filter;
  }
  void placeControlPoint(const Vec3& p) { point->controlPoint->setPosition(p); }
  Vec3 controlPoint() const { return point->controlPoint->position(); }

  // Lies away from the world origin, so a filter that measured from zero instead of from its
  // reference would give wrong results.
  const Vec3 origin{1, 2, 0};
  GuidePoint* point = nullptr;
};

// One row of the table shared by the axis and the sphere limiter. Offsets are signed distances
// from the origin. The transformed and the kept offset differ because the two limits are separate:
// an offset of 2.5 gives a transformed point at 1, while the control point itself may stay at 2.5.
struct LimitCase {
  float offset;             // of the control point from the origin
  float transformedOffset;  // of the transformed point
  float keptOffset;         // of the control point afterwards
};

// min 0.5, limited max 1, control-point max 2, boundary 3.
constexpr LimitCase kLimitCases[] = {
    {0.25f, 0.25f, 0.25f}, {1.25f, 0.75f, 1.25f}, {2.5f, 1.0f, 2.5f}, {4.0f, 1.0f, 3.0f}, {-1.25f, -0.75f, -1.25f},
    {-4.0f, -1.0f, -3.0f},
};

TEST_F(ControlPointFilterTest, AxisLimiterCompressesTheOuterRangeAndPullsBackPastTheBoundary) {
  auto& limiter = makeFilter<ControlPointAxisLimiter>([&](ControlPointAxisLimiter& f) {
    f.axis = engine::Axis::Y;
    f.minDistance = 0.5f;
    f.limitedMaxDistance = 1.0f;
    f.controlPointMaxDistance = 2.0f;
    f.controlPointMovementBoundaryDistance = 3.0f;
    // The reference is the guide point's own transform, which stays put while the control point
    // moves.
    f.origin = &point->transform();
  });
  // The control point's range from 0.5 to 2 is squeezed into 0.5 to 1, so the scale is 0.5 / 1.5.
  // An offset of 1.25 becomes 0.5 + 0.75 / 3 = 0.75; an offset of 2.5 would give about 1.17 and is
  // capped at 1.
  EXPECT_FLOAT_EQ(limiter.scale, 1.0f / 3.0f);
  ASSERT_TRUE(limiter.transformedControlPoint);
  EXPECT_EQ(limiter.transformedControlPoint->object().name(), "TransformedControlPoint");
  EXPECT_EQ(limiter.transformedControlPoint->parent(), &levelObject->transform());
  for (const LimitCase& c : kLimitCases) {
    SCOPED_TRACE(c.offset);
    // The sideways parts, 0.3 and 0.1, must come through unchanged, since the limiter works on the
    // y axis alone.
    placeControlPoint(origin + Vec3(0.3f, c.offset, 0.1f));
    limiter.applyTransformation();
    EXPECT_VEC3_WITHIN(limiter.transformedControlPoint->position(), origin + Vec3(0.3f, c.transformedOffset, 0.1f), 1e-5f);
    // Up to the boundary of 3 the control point stays where it was put. From 4 it is pulled back
    // to 3, and from -4 to -3.
    EXPECT_VEC3_WITHIN(controlPoint(), origin + Vec3(0.3f, c.keptOffset, 0.1f), 1e-5f);
  }
}

TEST_F(ControlPointFilterTest, SphereLimiterAppliesTheSameRuleAlongAnyDirection) {
  auto& limiter = makeFilter<ControlPointSphereLimiter>([&](ControlPointSphereLimiter& f) {
    f.minRadius = 0.5f;
    f.limitedMaxRadius = 1.0f;
    f.controlPointMaxRadius = 2.0f;
    f.controlPointMovementBoundaryRadius = 3.0f;
    f.center = &point->transform();
  });
  // The second direction is oblique, with thirds as components, so a limiter that clamped each
  // coordinate separately would fail. Negative offsets from the table land on the opposite side of
  // the centre.
  for (const Vec3& direction : {Vec3(1, 0, 0), engine::math::normalized(Vec3(1, -2, 2))}) {
    for (const LimitCase& c : kLimitCases) {
      SCOPED_TRACE(c.offset);
      placeControlPoint(origin + direction * c.offset);
      limiter.applyTransformation();
      EXPECT_VEC3_WITHIN(limiter.transformedControlPoint->position(), origin + direction * c.transformedOffset, 1e-5f);
      EXPECT_VEC3_WITHIN(controlPoint(), origin + direction * c.keptOffset, 1e-5f);
    }
  }
}

TEST_F(ControlPointFilterTest, AnEmptyCompressionRangeLetsTheTransformedPointFollow) {
  auto& limiter = makeFilter<ControlPointSphereLimiter>([&](ControlPointSphereLimiter& f) {
    // With the three inner radii equal, the range to compress has no width and gives no ratio, so
    // the scale is expected to be 1. The offset of 0.5 lies inside the minimum radius and passes
    // through unchanged.
    f.minRadius = 1.0f;
    f.limitedMaxRadius = 1.0f;
    f.controlPointMaxRadius = 1.0f;
    f.controlPointMovementBoundaryRadius = 5.0f;
    f.center = &point->transform();
  });
  EXPECT_FLOAT_EQ(limiter.scale, 1.0f);
  placeControlPoint(origin + Vec3(0, 0.5f, 0));
  limiter.applyTransformation();
  EXPECT_VEC3_NEAR(limiter.transformedControlPoint->position(), origin + Vec3(0, 0.5f, 0));
}

TEST_F(ControlPointFilterTest, SmoothingClosesItsShareOfTheGapEveryPhysicsStep) {
  auto& smoothing = makeFilter<ControlPointSmoothing>([](ControlPointSmoothing&) {});
  smoothing.applyTransformation();  // places it on the control point
  EXPECT_TRUE(smoothing.initialized);
  EXPECT_VEC3_NEAR(smoothing.transformedControlPoint->position(), origin);
  // The gap is now 10. With the default setting a step closes a tenth of what is left: 1 first,
  // then 0.9 of the remaining 9, which makes 1.9.
  placeControlPoint(origin + Vec3(10, 0, 0));
  smoothing.applyTransformation();  // later calls leave it trailing
  EXPECT_VEC3_NEAR(smoothing.transformedControlPoint->position(), origin);
  // Physics steps do the trailing; applying the transformation again did not move the point.
  smoothing.onFixedUpdate();
  EXPECT_VEC3_WITHIN(smoothing.transformedControlPoint->position(), origin + Vec3(1, 0, 0), 1e-5f);
  smoothing.onFixedUpdate();
  EXPECT_VEC3_WITHIN(smoothing.transformedControlPoint->position(), origin + Vec3(1.9f, 0, 0), 1e-5f);
}

TEST_F(ControlPointFilterTest, TaperSnapsOnceTheGapIsUnderItsRadius) {
  // Half the gap per step keeps the numbers short: 3 shrinks to 1.5, then to 0.75. That is under
  // the radius of 1, so the third step goes all the way, where plain smoothing would stop at
  // 2.625.
  auto& taper = makeFilter<ControlPointTaper>([](ControlPointTaper& f) { f.smoothing = 0.5f; });
  taper.applyTransformation();
  placeControlPoint(origin + Vec3(0, 3, 0));
  taper.onFixedUpdate();
  EXPECT_VEC3_WITHIN(taper.transformedControlPoint->position(), origin + Vec3(0, 1.5f, 0), 1e-5f);
  taper.onFixedUpdate();
  EXPECT_VEC3_WITHIN(taper.transformedControlPoint->position(), origin + Vec3(0, 2.25f, 0), 1e-5f);
  taper.onFixedUpdate();  // 0.75 away: under 1
  EXPECT_VEC3_NEAR(taper.transformedControlPoint->position(), origin + Vec3(0, 3, 0));
}

}  // namespace
}  // namespace vandoly
