/*
 * Checks single progress providers one by one: each turns a distance, a time, a contact, a switch,
 * an animator speed or painted pixels into the fraction that remains, from 1 for nothing done to 0
 * for done. Some providers go below 0 when more than the target is reached, while others clamp,
 * and the tests pin down which does what. Providers that measure against a start value need frames
 * to settle before the scene is moved. After that, some measure when they are read and others only
 * in their update, which is why certain moves are followed by a stepped frame and others are not.
 * Missing references and zero divisors read 1, so an incomplete setup does not count as done.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/PaintChannelCounter.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "game/timeline/AccumulatedMovementProgressProvider.h"
#include "game/timeline/ActiveSceneObjectConditionProgressProvider.h"
#include "game/timeline/AnimationSpeedProgressProvider.h"
#include "game/timeline/AnimatorBonePinRotationProgressProvider.h"
#include "game/timeline/CollisionTriggerProgressProvider.h"
#include "game/timeline/DistanceProgressProvider.h"
#include "game/timeline/EnabledComponentConditionProgressProvider.h"
#include "game/timeline/PaintChannelCounterRatioProgressProvider.h"
#include "game/timeline/PaintChannelProgressProvider.h"
#include "game/timeline/PathProgressProvider.h"
#include "game/timeline/TimedProgressProvider.h"
#include "game/timeline/VicinityProgressProvider.h"
#include "tests/game/path/PathTestSupport.h"
#include "tests/game/timeline/ProgressFixture.h"

namespace vandoly {
namespace {

using engine::Vec3;
using testing::ProgressFixture;

class ProgressProviderTest : public ProgressFixture {
 protected:
  engine::SceneObject& at(const char* name, Vec3 position) {
    engine::SceneObject& o = makeObject(name);
    // Placed before any frame is stepped, so a provider that records a start distance meets the
    // object at this position.
    o.transform().setPosition(position);
    return o;
  }
  // Settling of the distance providers: a few frames and end-of-frame waits.
  void settle() { stepFrames(8); }
};

TEST_F(ProgressProviderTest, VicinityFromItsSettledStartToTheTarget) {
  engine::SceneObject& target = at("Target", {0, 0, 0});
  engine::SceneObject& moved = at("Moved", {4, 0, 0});
  auto& p = *makeObject("Vicinity").addComponent<VicinityProgressProvider>();
  p.target = &target.transform();
  p.movedObject = &moved.transform();
  p.leniencyDistance = 0.5f;
  stepFrames(1);
  // Moved after one frame but before settling is over. The start distance must come from the 6
  // here; the earlier 4 would have given 3 instead of 5.
  moved.transform().setPosition({6, 0, 0});  // the scene settles further away
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f) << "1 until the start has settled";
  settle();
  EXPECT_FLOAT_EQ(p.originalDistanceFromTarget, 5.0f) << "6 − leniency, less the leniency once more";
  // The leniency is taken off the current distance once but off the start twice, so this is (6 −
  // 0.5) / 5 = 1.1, clamped to 1.
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f);
  moved.transform().setPosition({3, 0, 0});
  // The distance is measured in the provider's update rather than on reading, so a frame has to
  // pass. Then (3 − 0.5) / 5 = 0.5.
  stepFrames(1);
  EXPECT_FLOAT_EQ(p.getProgress(), 0.5f);
  moved.transform().setPosition({0.4f, 0, 0});
  stepFrames(1);
  EXPECT_FLOAT_EQ(p.getProgress(), 0.0f) << "within the leniency";
  EXPECT_EQ(p.getTargetPosition(), Vec3(0, 0, 0));
}

TEST_F(ProgressProviderTest, VicinityIgnoresAxesAndMeasuresInItsPhase) {
  engine::SceneObject& target = at("Target", {0, 5, 0});
  engine::SceneObject& moved = at("Moved", {2, 0, 0});
  auto& p = *makeObject("Vicinity").addComponent<VicinityProgressProvider>();
  p.target = &target.transform();
  p.movedObject = &moved.transform();
  p.ignoreYAxisDistance = true;
  p.updateType = VicinityProgressProvider::UpdateType::PhysicsStep;
  settle();
  // The x distance falls from 2 to 1, which leaves half. The change in y must not show, and with y
  // ignored the target position takes the moved object's own height, −3.
  moved.transform().setPosition({1, -3, 0});
  stepFrames(1);
  EXPECT_FLOAT_EQ(p.getProgress(), 0.5f);
  EXPECT_EQ(p.getTargetPosition(), Vec3(0, -3, 0));
}

TEST_F(ProgressProviderTest, VicinityStartingAtTheTargetStaysAtOne) {
  engine::SceneObject& target = at("Target", {1, 1, 1});
  auto& p = *makeObject("Vicinity").addComponent<VicinityProgressProvider>();
  p.target = &target.transform();
  // Both ends are the same transform, so the start distance is zero and there is no way to cover.
  // The result has to stay at 1 instead of dividing by that distance or counting as done at once.
  p.movedObject = &target.transform();
  settle();
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f);
}

// The sphere has radius 2 (scale 4) around the target; starting outside, the
// depth to reach is radius − 0.5.
TEST_F(ProgressProviderTest, DistanceReachesIntoTheSphere) {
  // The radius is half the host's scale, 4 / 2 = 2, and the depth to reach is 2 − 0.5 = 1.5. At x
  // = 1.25 the object is 0.75 deep, which leaves 1 − 0.75 / 1.5 = 0.5. At the centre it is 2 deep,
  // more than required, and the result is clamped to 0. The moves need no frame between them
  // because the distance is taken on reading.
  engine::SceneObject& target = at("Target", {0, 0, 0});
  engine::SceneObject& moved = at("Moved", {5, 0, 0});
  engine::SceneObject& host = makeObject("Sphere");
  host.transform().setLocalScale({4, 4, 4});
  auto& p = *host.addComponent<DistanceProgressProvider>();
  p.target = &target.transform();
  p.movedObject = &moved.transform();
  settle();
  EXPECT_FLOAT_EQ(p.radius, 2.0f);
  EXPECT_FLOAT_EQ(p.originalDistanceToRadiusBounds, 0.5f);
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f) << "outside: nothing done";
  moved.transform().setPosition({2, 0, 0});
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f) << "on the surface";
  moved.transform().setPosition({1.25f, 0, 0});
  EXPECT_FLOAT_EQ(p.getProgress(), 0.5f);
  moved.transform().setPosition({0.5f, 0, 0});
  EXPECT_FLOAT_EQ(p.getProgress(), 0.0f);
  moved.transform().setPosition({0, 0, 0});
  EXPECT_FLOAT_EQ(p.getProgress(), 0.0f);
}

TEST_F(ProgressProviderTest, DistanceWithNoDepthToReachReportsOneAndSaysSo) {
  engine::SceneObject& target = at("Target", {0, 0, 0});
  engine::SceneObject& moved = at("Moved", {5, 0, 0});
  // At the default scale the depth to reach is 0.5 − 0.5 = 0, so even the centre of the sphere
  // cannot make progress.
  auto& p = *makeObject("Sphere").addComponent<DistanceProgressProvider>();  // radius 0.5
  p.target = &target.transform();
  p.movedObject = &moved.transform();
  settle();
  moved.transform().setPosition({0, 0, 0});
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f);
  // Read a second time to show that the error is logged once per provider and not on every read.
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f);
  EXPECT_EQ(log.count("DistanceProgressProvider on \"Sphere\""), 1);
}

// Sets up a mover at the origin and an area around it that asks for 4 units of travel. The
// constructor does not settle, so a test can still change the provider's options before the start
// position is recorded.
class AccumulatedMovementTest : public ProgressProviderTest {
 protected:
  AccumulatedMovementTest() {
    moved = &at("Moved", {0, 0, 0});
    engine::SceneObject& host = makeObject("Area");
    host.transform().setLocalScale({4, 4, 4});  // bounds: 2 units from the origin
    provider = host.addComponent<AccumulatedMovementProgressProvider>();
    provider->movedTransform = &moved->transform();
    provider->requiredDistance = 4.0f;
  }
  // Reading the provider is what adds the travel since the last read. Two moves with no read
  // between them would count only as the straight line from first to last.
  void moveTo(Vec3 p) {
    moved->transform().setPosition(p);
    provider->getProgress();
  }
  engine::SceneObject* moved = nullptr;
  AccumulatedMovementProgressProvider* provider = nullptr;
};

TEST_F(AccumulatedMovementTest, CountsTravelUnclamped) {
  // Before settling the provider reads 1, and travel is counted only from the settled position on.
  EXPECT_FLOAT_EQ(provider->getProgress(), 1.0f);
  settle();
  moveTo({1, 0, 0});
  moveTo({0, 0, 0});
  // 1 + 1 units of the required 4 leave 1 − 2 / 4 = 0.5. The next trip adds 3 + 3, and 1 − 8 / 4 =
  // −1. The point x = 3 lies outside the area, which does not matter while mustBeWithinBounds is
  // off.
  EXPECT_FLOAT_EQ(provider->getProgress(), 0.5f) << "there and back counts both ways";
  moveTo({3, 0, 0});
  moveTo({0, 0, 0});
  EXPECT_FLOAT_EQ(provider->getProgress(), -1.0f) << "twice the required distance";
}

TEST_F(AccumulatedMovementTest, OutsideTheBoundsCountsOnlyOnReturn) {
  provider->mustBeWithinBounds = true;
  settle();
  moveTo({1.5f, 0, 0});
  // The area ends at x = 2, so neither 5 nor 9 adds anything, and neither becomes the position
  // that the next step is measured from.
  moveTo({5, 0, 0});
  moveTo({9, 0, 0});
  EXPECT_FLOAT_EQ(provider->accumulatedDistance, 1.5f) << "nothing while outside";
  // Measured from the last position inside, (1.5, 0, 0), this step is 1 unit long and gives 1.5 +
  // 1 = 2.5. Measured from x = 9 it would add more than 7.
  moveTo({1.5f, 1, 0});
  EXPECT_FLOAT_EQ(provider->accumulatedDistance, 2.5f) << "the whole jump since the last position inside";
}

TEST_F(AccumulatedMovementTest, AdditionalTransformsAndTheUpdateKeepCounting) {
  engine::SceneObject& other = at("Other", {0, 0, 0});
  provider->optionalAdditionalMovedTransforms = {&other.transform()};
  provider->keepProgressInUpdate = true;
  settle();
  // The transforms are moved directly and not through moveTo(), whose read would count the travel
  // itself. Here the update alone has to do it.
  other.transform().setPosition({0, 1, 0});
  stepFrames(1);
  moved->transform().setPosition({0, 0, 1});
  stepFrames(1);
  // The stored result is checked because getProgress() could add travel of its own. One unit from
  // each of the two transforms makes 2 of 4.
  EXPECT_FLOAT_EQ(provider->lastProgress, 0.5f);
}

TEST_F(ProgressProviderTest, PathIsDoneAtEitherEnd) {
  engine::SceneObject& holder = makeObject("Path");
  auto& wire = *holder.addComponent<Bendwire>();
  wire.setBezierPath(testing::straightPath({{0, 0, 0}, {10, 0, 0}}));
  engine::SceneObject& moved = at("Moved", {5, 0, 0});
  auto& p = *makeObject("Progress").addComponent<PathProgressProvider>();
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f) << "no path";
  p.pathHolder = &wire;
  p.movedObject = &moved.transform();
  // Only the last 2 units before either end count. In the middle 5 / 2 is clamped to 1, while x =
  // 1 and x = 9 are both 1 unit from an end and give 0.5.
  p.progressionPathDistance = 2.0f;
  struct Case {
    float x;
    float expected;
  };
  for (const Case& c : {Case{5, 1}, Case{1, 0.5f}, Case{0, 0}, Case{9, 0.5f}, Case{10, 0}, Case{12, 0}}) {
    // The height of 0.5 keeps the object off the path, which must not change the result: the
    // distance runs along the path from the nearest point. Past the end, at x = 12, that point is
    // the end itself.
    moved.transform().setPosition({c.x, 0.5f, 0});
    EXPECT_NEAR(p.getProgress(), c.expected, 1e-4f) << "at x = " << c.x;
  }
}

TEST_F(ProgressProviderTest, CanvasPinsClosing) {
  engine::SceneObject& canvas = makeObject("Canvas");
  auto& a = engine::RectTransform::of(makeObject("A", &canvas));
  auto& b = engine::RectTransform::of(makeObject("B", &canvas));
  a.setAnchoredPosition({0, 0});
  b.setAnchoredPosition({100, 0});
  auto& p = *makeObject("Pins").addComponent<AnimatorBonePinRotationProgressProvider>();
  p.target = &a;
  p.movedObject = &b;
  // One frame lets the provider record the start distance of 100. Later moves are measured on
  // reading: 50 / 100 = 0.5, and 150 / 100 is clamped to 1.
  stepFrames(1);
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f);
  b.setAnchoredPosition({50, 0});
  EXPECT_FLOAT_EQ(p.getProgress(), 0.5f);
  b.setAnchoredPosition({0, 0});
  EXPECT_FLOAT_EQ(p.getProgress(), 0.0f);
  b.setAnchoredPosition({150, 0});
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f) << "farther than at the start";
}

TEST_F(ProgressProviderTest, TimedCountsDownScaledSeconds) {
  auto& p = *makeObject("Timer").addComponent<TimedProgressProvider>();
  p.requiredDuration = 1.0f;
  // The timer still reads 1 after its first frame, so the countdown begins with the next one. At
  // 60 frames a second, 30 more frames are half of the required second.
  stepFrames(1);
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f);
  stepFrames(30);
  EXPECT_NEAR(p.getProgress(), 0.5f, 1e-4f);
  // This brings the total to 1.5 s, past the required duration, to reach the clamp at 0.
  stepFrames(60);
  EXPECT_FLOAT_EQ(p.getProgress(), 0.0f) << "never below 0";
}

TEST_F(ProgressProviderTest, CustomValues) {
  engine::SceneObject& host = makeObject("Custom");
  auto& p = fixedProvider(host, 0.3f);
  EXPECT_FLOAT_EQ(p.getProgress(), 0.3f);
  // The stored value now means the part done, so the same 0.3 reads as 1 − 0.3 = 0.7.
  p.zeroMeansCompletion = false;
  EXPECT_FLOAT_EQ(p.getProgress(), 0.7f);
  // 0.3 + 0.9 = 1.2 is cut to 1. The field is compared rather than getProgress(), to show what was
  // stored.
  p.addProgress(0.9f);
  EXPECT_FLOAT_EQ(p.progress, 1.0f) << "adding clamps";
  p.setProgress(-2.0f);
  EXPECT_FLOAT_EQ(p.progress, -2.0f) << "setting stores as given";
}

TEST_F(ProgressProviderTest, TriggerVolumeContact) {
  engine::SceneObject& volume = makeObject("Volume");
  volume.addComponent<engine::BoxCollider>()->setIsTrigger(true);
  auto& p = *volume.addComponent<CollisionTriggerProgressProvider>();
  engine::SceneObject& body = at("Body", {0, 5, 0});
  body.addComponent<engine::BoxCollider>();
  auto& rb = *body.addComponent<engine::Rigidbody>();
  // Kinematic, so the body stays where the test puts it and does not fall into the volume by
  // itself.
  rb.setIsKinematic(true);
  stepFrames(2);
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f);
  body.transform().setPosition({0, 0, 0});
  // Contact is noticed by the physics step and not on reading, so a few frames are needed after
  // each move.
  stepFrames(3);
  EXPECT_FLOAT_EQ(p.getProgress(), 0.0f);
  body.transform().setPosition({0, 5, 0});
  stepFrames(3);
  // Leaving the volume takes the progress back to 1: contact is reported as it is now and is not
  // remembered.
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f);
}

TEST_F(ProgressProviderTest, SceneObjectAndComponentConditions) {
  engine::SceneObject& a = makeObject("A");
  engine::SceneObject& b = makeObject("B");
  auto& active = *makeObject("Active").addComponent<ActiveSceneObjectConditionProgressProvider>();
  EXPECT_FLOAT_EQ(active.getProgress(), 1.0f) << "a missing object fails";
  active.obj = &a;
  active.additionalSceneObjects = {&b};
  EXPECT_FLOAT_EQ(active.getProgress(), 0.0f);
  // One inactive object is enough to fail the whole set.
  b.setActive(false);
  EXPECT_FLOAT_EQ(active.getProgress(), 1.0f);
  // Reversing does not simply flip the result. With one object active and the other inactive, both
  // modes read 1; only when all are inactive does the reversed one read 0.
  active.reverse = true;
  EXPECT_FLOAT_EQ(active.getProgress(), 1.0f) << "reversed, every object must be inactive";
  a.setActive(false);
  EXPECT_FLOAT_EQ(active.getProgress(), 0.0f);

  auto& enabled = *makeObject("Enabled").addComponent<EnabledComponentConditionProgressProvider>();
  // As with the missing object above, a missing component reads as not done.
  EXPECT_FLOAT_EQ(enabled.getProgress(), 1.0f);
  auto& watched = fixedProvider(makeObject("Watched"), 1.0f);
  enabled.component = &watched;
  EXPECT_FLOAT_EQ(enabled.getProgress(), 0.0f);
  watched.setEnabled(false);
  EXPECT_FLOAT_EQ(enabled.getProgress(), 1.0f);
  // The forced state brings the reading back to 0 without a call to setEnabled(true) on the
  // watched component.
  enabled.setForceEnabled(true);
  EXPECT_FLOAT_EQ(enabled.getProgress(), 0.0f);
}

TEST_F(ProgressProviderTest, AnimatorSpeed) {
  auto& animator = *makeObject("Figure").addComponent<engine::Animator>();
  auto& p = *makeObject("Speed").addComponent<AnimationSpeedProgressProvider>();
  // Without an animator nothing counts as done. With one, the result is 1 less its speed, so 0.25
  // leaves 0.75.
  EXPECT_FLOAT_EQ(p.getProgress(), 1.0f);
  p.animator = &animator;
  animator.setSpeed(0.25f);
  EXPECT_FLOAT_EQ(p.getProgress(), 0.75f);
}

class PaintProgressTest : public ProgressProviderTest {
 protected:
  // A 10 × 10 texture whose first `rows` rows are painted red.
  engine::PaintChannelCounter& paintedRows(int rows) {
    texture = std::make_unique<engine::Texture2D>(10, 10);
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < 10; ++x) texture->setPixel(x, y, engine::Color::red);
    auto& counter = *makeObject("Canvas").addComponent<engine::PaintChannelCounter>();
    counter.texture = texture.get();
    return counter;
  }
  std::unique_ptr<engine::Texture2D> texture;
};

TEST_F(PaintProgressTest, RatioAndCount) {
  engine::PaintChannelCounter& counter = paintedRows(9);
  engine::SceneObject& host = makeObject("Paint");
  auto& ratio = *host.addComponent<PaintChannelCounterRatioProgressProvider>();
  ratio.counter = &counter;
  // 90 of 100 pixels are painted, and 1 − 0.9 / 0.6 = −0.5. This provider does not clamp, unlike
  // the one that counts pixels.
  EXPECT_FLOAT_EQ(ratio.getProgress(), -0.5f) << "0.9 painted of a 0.6 target";
  auto& count = *host.addComponent<PaintChannelProgressProvider>();
  count.counter = &counter;
  count.targetCount = 60;
  // 90 painted pixels exceed the target of 60, and the result stops at 0 instead of −0.5.
  EXPECT_FLOAT_EQ(count.getProgress(), 0.0f);
  // lastProgress holds the part done here, not the part remaining that getProgress() returns, so a
  // finished count stores 1.
  EXPECT_FLOAT_EQ(count.lastProgress, 1.0f);
  // Twice the painted count, so 1 − 90 / 180 leaves 0.5.
  count.targetCount = 180;
  EXPECT_FLOAT_EQ(count.getProgress(), 0.5f);
}

// A zero divisor in content would read NaN or infinity; each provider reports
// 1 instead and says so once.
TEST_F(PaintProgressTest, ZeroDivisorsReportOneAndOneError) {
  engine::PaintChannelCounter& counter = paintedRows(5);
  // The duration is left at its default, as is the target count further down. Only the ratio needs
  // its target set to 0 by hand.
  auto& timed = *makeObject("Timed").addComponent<TimedProgressProvider>();
  auto& ratio = *makeObject("Ratio").addComponent<PaintChannelCounterRatioProgressProvider>();
  ratio.counter = &counter;
  ratio.targetRatio = 0.0f;
  auto& count = *makeObject("Count").addComponent<PaintChannelProgressProvider>();
  count.counter = &counter;
  // Gives the timer some elapsed time before it is read. The 50 painted pixels likewise give the
  // other two a count above zero to divide.
  stepFrames(2);
  for (ProgressProvider* p : std::initializer_list<ProgressProvider*>{&timed, &ratio, &count}) {
    EXPECT_FLOAT_EQ(p->getProgress(), 1.0f) << p->object().name();
    EXPECT_FLOAT_EQ(p->getProgress(), 1.0f) << p->object().name();
    // Each provider sits on an object with its own name, and the log is searched for that quoted
    // name, so the single error is counted separately for each of them.
    EXPECT_EQ(log.count("on \"" + p->object().name() + "\""), 1) << p->object().name();
  }
}

}  // namespace
}  // namespace vandoly
