/*
 * Checks how progress towards inverse-kinematics targets is measured, first one measure at a time
 * and then averaged by a provider component. Both groups of tests share a fixture that places
 * targets, a snapshot cache and loose points by hand. The single-measure tests call start() before
 * they move anything, because later readings are divided by the distance found there. The provider
 * tests instead switch the provider's object on and step frames, since its measures exist only
 * once the third frame has ended.
 */
#include "game/posing/IKProgressProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/IKBoneOrientation.h"
#include "game/posing/IKBoneOrientationCache.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::BipedEffector;
using engine::Vec3;
using Measure = IKProgressProvider::OrientationProgress;

// Builds measures from targets and measured points placed by hand, without a
// solver: each measure reads a control point.
class IKProgressFixture : public engine::testing::WorldTest {
 protected:
  // Each target hangs under the snapshot object, so the first call also creates the cache and the
  // provider object above it.
  IKBoneOrientation& target(BipedEffector type, Vec3 at) {
    auto* o = makeObject("Target", &snapshotObject()).addComponent<IKBoneOrientation>();
    o->type = type;
    o->transform().setPosition(at);
    return *o;
  }
  // Made on first use and then shared, so all targets of a test end up under one cache, itself a
  // child of the provider's object.
  engine::SceneObject& snapshotObject() {
    if (!snapshot) snapshot = makeObject("Target Orientation", &providerObject()).addComponent<IKBoneOrientationCache>();
    return snapshot->object();
  }
  engine::SceneObject& providerObject() {
    if (!holder) holder = &makeObject("Progress");
    return *holder;
  }
  engine::Transform& point(Vec3 at) {
    engine::Transform& t = makeObject("Point").transform();
    t.setPosition(at);
    return t;
  }

  engine::SceneObject* holder = nullptr;
  IKBoneOrientationCache* snapshot = nullptr;
};

class OrientationProgressTest : public IKProgressFixture {};

TEST_F(OrientationProgressTest, RemainingDistanceOverTheStartingDistance) {
  struct Case {
    const char* name;
    Vec3 start, moved;
    bool crossLine;
    float expected;
  };
  // The target is at the origin.
  const std::vector<Case> cases = {
      {"three quarters of the way", {2, 0, 0}, {0.5f, 0, 0}, false, 0.25f},
      {"a short start counts against 0.25", {0.1f, 0, 0}, {0.1f, 0, 0}, false, 0.4f},
      {"on the target from the start", {0, 0, 0}, {0, 0, 0}, false, 0.0f},
      {"beyond the target by distance", {1, 0, 0}, {-0.5f, 0, 0}, false, 0.5f},
      {"beyond the target along the line", {1, 0, 0}, {-0.5f, 0, 0}, true, 0.0f},
      {"farther than the start is clamped", {1, 0, 0}, {3, 0, 0}, false, 1.0f},
  };
  // The reading is remaining distance over starting distance: 0.5 / 2 = 0.25 in the first case. A
  // start nearer than 0.25 is divided by 0.25 instead, so 0.1 / 0.25 = 0.4, which also keeps a
  // zero start from dividing by zero. Passing the target by 0.5 still reads 0.5 by distance but 0
  // along the line, and 3 / 1 is cut to 1.
  for (const Case& c : cases) {
    Measure m;
    m.orientation = &target(BipedEffector::RightHand, Vec3(0.0f));
    engine::Transform& p = point(c.start);
    m.measureUsingTransform = &p;
    m.measureUsingCrossLine = c.crossLine;
    m.start();
    p.setPosition(c.moved);
    EXPECT_NEAR(m.getProgress(), c.expected, 1e-5f) << c.name;
  }
}

// Offsets from the two pivots are compared here. The target lies at +1 from its pivot; once the
// followed transform is at 2, the bone at 0 lies at -2 from it. The offsets are then 3 apart
// against 1 at the start, so the reading is 3 and is not clamped.
TEST_F(OrientationProgressTest, PivotModePassesValuesAboveOneThrough) {
  Measure m;
  m.orientation = &target(BipedEffector::LeftHand, {1, 0, 0});
  m.relativePivotOrientation = &target(BipedEffector::Body, {0, 0, 0});
  engine::Transform& followed = point({0, 0, 0});
  m.relativePivotTransform = &followed;
  m.boneTransform = &point({0, 0, 0});
  m.measureRelativeToPivot = true;
  m.start();
  followed.setPosition({2, 0, 0});
  EXPECT_NEAR(m.getProgress(), 3.0f, 1e-5f);
}

TEST_F(OrientationProgressTest, TheGlideCarriesTheControlPointOntoTheTargetAndThenReportsZero) {
  auto m = std::make_shared<Measure>();
  IKBoneOrientation& goal = target(BipedEffector::RightFoot, {1, 2, 0});
  goal.transform().setRotation(engine::math::fromEuler(0, 90, 0));
  m->orientation = &goal;
  engine::Transform& p = point({0, 0, 0});
  m->measureUsingTransform = &p;
  m->start();
  m->autocomplete(0.5f, p);
  EXPECT_TRUE(m->autocompleting);
  // Longer than the 0.5 second glide, so the glide has ended when the point is checked.
  stepSeconds(0.6f);
  EXPECT_VEC3_WITHIN(p.position(), Vec3(1, 2, 0), 1e-3f);
  EXPECT_TRUE(engine::math::approximatelyEqual(p.rotation(), goal.transform().rotation()));
  EXPECT_TRUE(m->autocompleted);
  EXPECT_FALSE(m->autocompleting);
  // By distance this would read 1 after clamping, about 7.07 away against a start of 2.24. The
  // completed state overrides the distance until reset() clears it.
  p.setPosition({5, 5, 5});
  EXPECT_EQ(m->getProgress(), 0.0f);
  m->reset();
  EXPECT_EQ(m->getProgress(), 1.0f);
}

class IKProgressProviderTest : public IKProgressFixture {
 protected:
  // Three effectors whose control points start one unit from their targets.
  IKProgressProvider& threeHandsOneUnitAway() {
    // Kept inactive while it is filled, so that the targets, the guide point map and the settings
    // are all in place before the first activation builds the measures.
    providerObject().setActive(false);
    provider = providerObject().addComponent<IKProgressProvider>();
    provider->measureUsingControlPoints = true;
    const BipedEffector kinds[] = {BipedEffector::LeftHand, BipedEffector::RightHand, BipedEffector::LeftFoot};
    for (int i = 0; i < 3; ++i) {
      const Vec3 goal(static_cast<float>(i) * 3.0f, 0.0f, 0.0f);
      target(kinds[i], goal);
      auto* guide = makeObject("Guide").addComponent<GuidePoint>();
      // One unit straight above the target makes the starting distance 1, so a control point's
      // height equals its reading.
      guide->controlPoint->setPosition(goal + Vec3(0, 1, 0));
      provider->guidePointMap[kinds[i]] = guide;
      controlPoints.push_back(guide->controlPoint.get());
    }
    return *provider;
  }
  // Takes one height per effector in creation order; a shorter list leaves the remaining points
  // where they are, and a longer one would index past controlPoints.
  void placeAt(const std::vector<float>& remaining) {
    for (size_t i = 0; i < remaining.size(); ++i)
      controlPoints[i]->setPosition(Vec3(static_cast<float>(i) * 3.0f, remaining[i], 0.0f));
  }
  void activate() {
    providerObject().setActive(true);
    stepFrames(3);  // built by the end of the third frame
  }

  IKProgressProvider* provider = nullptr;
  std::vector<engine::Transform*> controlPoints;
};

TEST_F(IKProgressProviderTest, TheMeanOfTheMeasuresAfterTheThirdFrame) {
  IKProgressProvider& p = threeHandsOneUnitAway();
  // Activated between frames, the activation frame counts as the first, the
  // one stepped next as the second.
  providerObject().setActive(true);
  placeAt({0.2f, 0.5f, 0.8f});
  stepFrames(1);
  EXPECT_FALSE(p.initialized);
  EXPECT_EQ(p.getProgress(), 1.0f);
  // Back to one unit before the frame that builds the measures. Left at the lower heights, those
  // would become the starting distances and the later mean would not be 0.5.
  placeAt({1.0f, 1.0f, 1.0f});
  stepFrames(1);
  ASSERT_TRUE(p.initialized);
  ASSERT_EQ(p.orientationProgreses.size(), 3u);
  placeAt({0.2f, 0.5f, 0.8f});
  stepFrames(1);
  // (0.2 + 0.5 + 0.8) / 3 = 0.5.
  EXPECT_NEAR(p.getProgress(), 0.5f, 1e-5f);
  EXPECT_EQ(p.findOrientationProgress(BipedEffector::RightHand), p.orientationProgreses[1]);
  EXPECT_EQ(p.findOrientationProgress(BipedEffector::Body), nullptr);

  p.reset();
  EXPECT_EQ(p.getProgress(), 1.0f);
  // The points still stand at a mean of 0.5, so a reading of 1 shows that frames after a reset no
  // longer measure.
  stepFrames(2);
  EXPECT_EQ(p.getProgress(), 1.0f);
}

TEST_F(IKProgressProviderTest, EachActivationMeasuresAfreshFromItsOwnStart) {
  IKProgressProvider& p = threeHandsOneUnitAway();
  activate();
  p.reset();
  providerObject().setActive(false);
  placeAt({0.5f, 0.5f, 0.5f});
  activate();
  // Still three, not six: the second activation replaces the earlier measures instead of adding to
  // them.
  ASSERT_EQ(p.orientationProgreses.size(), 3u);
  stepFrames(1);
  EXPECT_NEAR(p.getProgress(), 1.0f, 1e-5f);  // the new start is 0.5 away: nothing done yet
  placeAt({0.25f, 0.25f, 0.25f});
  stepFrames(1);
  // 0.25 left of a start of 0.5 gives 0.5.
  EXPECT_NEAR(p.getProgress(), 0.5f, 1e-5f);
}

TEST_F(IKProgressProviderTest, ADisabledProviderTicksWhenAsked) {
  IKProgressProvider& p = threeHandsOneUnitAway();
  activate();
  p.setEnabled(false);
  placeAt({0.0f, 0.0f, 0.0f});
  stepFrames(1);
  EXPECT_NEAR(p.getProgress(), 1.0f, 1e-5f);  // not asked during the frame: no tick
  // The read just above returned the old value but also counts as the request, so this frame ticks
  // and picks up the new positions.
  stepFrames(1);
  EXPECT_NEAR(p.getProgress(), 0.0f, 1e-5f);
}

TEST_F(IKProgressProviderTest, MeasuresOnlyTheListedTypesAndWithoutASnapshotStaysAtOne) {
  IKProgressProvider& p = threeHandsOneUnitAway();
  // Set before the activation, because the list is consulted when the measures are built.
  p.types = {BipedEffector::RightHand};
  activate();
  ASSERT_EQ(p.orientationProgreses.size(), 1u);
  EXPECT_EQ(p.orientationProgreses[0]->orientation->type, BipedEffector::RightHand);

  // No snapshot lies under this object. The provider still finishes initialising, and the mean of
  // no measures is defined as 1.
  engine::SceneObject& bare = makeObject("Bare");
  auto* lonely = bare.addComponent<IKProgressProvider>();
  stepFrames(4);
  EXPECT_TRUE(lonely->initialized);
  EXPECT_TRUE(lonely->orientationProgreses.empty());
  EXPECT_EQ(lonely->getProgress(), 1.0f);
}

}  // namespace
}  // namespace vandoly
