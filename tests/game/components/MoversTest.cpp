// The movers: the goal a pose mover reaches (space, per-axis multiplier,
// ignored axes, rotation), its tweens' lifetime, the constant mover and the
// circle mover's per-frame step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Time.h"
#include "game/components/MoveBy.h"
#include "game/components/MoveConstantly.h"
#include "game/components/MoveConstantlyAroundCircle.h"
#include "game/components/MoveFrom.h"
#include "game/components/MoveTo.h"
#include "game/components/ResetChildPositionAndMoveParent.h"
#include "game/components/ScaleTo.h"
#include "game/components/TransferOrientationToParent.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;
using engine::math::fromEuler;

// Common base of the mover tests. They fill in a mover while it is dormant and then activate it,
// since movers read their goal and start their tweens on activation.
class MoversTest : public engine::testing::WorldTest {
 protected:
  // The time scale is static and outlives the test's world, so it goes back to 1 here however a
  // test ends; otherwise later tests would run at the wrong speed.
  ~MoversTest() override { engine::Time::setTimeScale(1.0f); }
};

// One goal for `MoveTo`. The same rows run at once and tweened, so the expected pose may not
// depend on the duration.
struct GoalCase {
  std::string name;
  bool localSpace;
  Vec3 multiplier;
  bool ignoreY;
  Vec3 expected;  // in the mover's space
};

TEST_F(MoversTest, MoveToReachesTheReferencesPoseAtOnceOrByTween) {
  // The reference stands at local (2, 3, 4) under a parent at (10, 0, 0)
  // turned 90° about y: world (14, 3, -2). The moved object starts at (0, 7, 0).
  const GoalCase cases[] = {
      {"world", false, Vec3(1), false, {14, 3, -2}},
      {"local", true, Vec3(1), false, {2, 3, 4}},
      {"height dropped by the multiplier", false, {1, 0, 1}, false, {14, 0, -2}},
      {"height kept by the ignored axis", false, Vec3(1), true, {14, 7, -2}},
  };
  for (const float duration : {0.0f, 0.5f}) {
    for (const GoalCase& c : cases) {
      SCOPED_TRACE(c.name + (duration == 0.0f ? ", at once" : ", tweened"));
      auto& holder = makeObject("Holder");
      holder.transform().setPosition({10, 0, 0});
      holder.transform().setRotation(fromEuler(0, 90, 0));
      engine::Transform& reference = makeObject("Reference", &holder).transform();
      reference.setLocalPosition({2, 3, 4});
      // Together with the holder's turn this makes the local and the world rotation differ, so
      // that the two checks at the end cannot stand in for each other.
      reference.setLocalRotation(fromEuler(0, 0, 45));
      engine::Transform& moved = makeObject("Moved").transform();
      // A height of 7 tells the two ways of dropping y apart: a multiplier of 0 sends it to 3 * 0
      // = 0, an ignored axis leaves it at 7.
      moved.setPosition({0, 7, 0});
      auto& mover = dormant<MoveTo>("MoveTo");
      mover.movedObject = &moved;
      mover.optionalTarget = &reference;
      mover.duration = duration;
      mover.rotate = true;
      mover.localSpace = c.localSpace;
      mover.multiplier = c.multiplier;
      mover.ignoreAxisY = c.ignoreY;
      activate(mover);
      // One tween for the position and one for the rotation; with a duration of 0 the pose is set
      // during activation and no tween is made.
      EXPECT_EQ(mover.tweens.size(), duration == 0.0f ? 0u : 2u);
      // The extra 0.05 s is three frames, so the tween has surely ended when the pose is read.
      stepSeconds(duration + 0.05f);
      // The moved object has no parent, so the local row puts it at (2, 3, 4) in the world as
      // well: the reference's local numbers are copied, not its place.
      EXPECT_VEC3_NEAR(c.localSpace ? moved.localPosition() : moved.position(), c.expected);
      if (c.localSpace)
        EXPECT_ROT_NEAR(moved.localRotation(), reference.localRotation());
      else
        EXPECT_ROT_NEAR(moved.rotation(), reference.rotation()) << "the reference's world rotation";
    }
  }
}

TEST_F(MoversTest, MoveToKeepsItsTweensUntilKilled) {
  for (const bool killTweenOnDisable : {true, false}) {
    SCOPED_TRACE(killTweenOnDisable);
    engine::Transform& moved = makeObject("Moved").transform();
    auto& mover = dormant<MoveTo>("MoveTo");
    // Without an optional target the mover's own position is the goal, 10 units away and reached
    // in 1 s.
    mover.transform().setPosition({10, 0, 0});
    mover.movedObject = &moved;
    mover.killTweenOnDisable = killTweenOnDisable;
    activate(mover);
    stepSeconds(0.5f);
    mover.setEnabled(false);
    // Read after the switch-off, as the place where a killed tween must leave the object.
    const Vec3 halfway = moved.position();
    EXPECT_NEAR(halfway.x, 5.0f, 0.2f);
    stepSeconds(0.2f);
    if (killTweenOnDisable) {
      EXPECT_TRUE(mover.tweens.empty());
      EXPECT_VEC3_NEAR(moved.position(), halfway) << "killed where it stood";
      // Enabling again starts over with the full second for the remaining 5 units, hence 7.5 after
      // half of it.
      mover.setEnabled(true);
      ASSERT_EQ(mover.tweens.size(), 1u);
      stepSeconds(0.5f);
      EXPECT_NEAR(moved.position().x, 5.0f + 5.0f * 0.5f, 0.2f) << "a new tween from where it stands, over 1 s";
    } else {
      EXPECT_GT(moved.position().x, halfway.x) << "runs on";
      // 0.5 + 0.2 + 0.5 = 1.2 s in total, past the end of the tween that kept running. Its entry
      // stays in the list even though it has finished.
      stepSeconds(0.5f);
      EXPECT_VEC3_NEAR(moved.position(), Vec3(10, 0, 0));
      EXPECT_EQ(mover.tweens.size(), 1u) << "listed until killTween";
      mover.killTween();
      EXPECT_TRUE(mover.tweens.empty());
    }
  }
}

TEST_F(MoversTest, MoveFromJumpsToTheOriginAndComesBack) {
  engine::Transform& moved = makeObject("Moved").transform();
  moved.setPosition({1, 1, 1});
  auto& mover = dormant<MoveFrom>("MoveFrom");
  mover.transform().setPosition({5, 5, 5});
  mover.movedObject = &moved;
  mover.ignoreAxisY = true;
  activate(mover);
  // Checked before a frame has run: the jump belongs to activation. The ignored y keeps its 1
  // while x and z take the mover's 5.
  EXPECT_VEC3_NEAR(moved.position(), Vec3(5, 1, 5));
  stepSeconds(1.05f);
  EXPECT_VEC3_NEAR(moved.position(), Vec3(1, 1, 1));
  EXPECT_EQ(mover.tweens.size(), 1u);
}

// The box is shared by the three parts of the test, so position and scale are set back before each
// mover that depends on them.
TEST_F(MoversTest, RelativeAndScaleMoversTween) {
  engine::Transform& box = makeObject("Box").transform();
  box.setRotation(fromEuler(0, 90, 0));
  box.setLocalScale(Vec3(2));
  for (const bool localSpace : {false, true}) {
    SCOPED_TRACE(localSpace);
    box.setPosition({0, 0, 0});
    auto& mover = dormant<MoveBy>("MoveBy");
    mover.movedObject = &box;
    // In the box's own space this is doubled by its scale and turned 90° about y, from +z to +x:
    // (2, 0, 0). In world space it stays (0, 0, 1).
    mover.moveBy = {0, 0, 1};
    mover.duration = 0.5f;
    mover.localSpace = localSpace;
    activate(mover);
    stepSeconds(0.55f);
    EXPECT_VEC3_NEAR(box.position(), localSpace ? Vec3(2, 0, 0) : Vec3(0, 0, 1)) << "turned and scaled by the box";
  }

  auto& disabling = dormant<MoveBy>("Disabling");
  disabling.movedObject = &box;
  disabling.moveBy = {0, 5, 0};
  disabling.duration = 1.0f;
  disabling.disableThisRightAway = true;
  // Both switches are needed for the box to stay put: the first disables the mover during
  // activation, and this one makes that disabling end the tween just started.
  disabling.killTweenOnDisable = true;
  const Vec3 before = box.position();
  activate(disabling);
  EXPECT_FALSE(disabling.enabled());
  stepSeconds(0.5f);
  EXPECT_VEC3_NEAR(box.position(), before) << "switched off at once, and its tween with it";

  auto& big = makeObject("Big");
  big.transform().setLocalScale({4, 4, 4});
  for (const bool from : {false, true}) {
    SCOPED_TRACE(from);
    box.setLocalScale(Vec3(1));
    auto& scaler = dormant<ScaleTo>("ScaleTo");
    scaler.scaledObject = &box;
    scaler.optionalTarget = &big.transform();
    // Reverses the tween: off goes from 1 to the target's 4, on starts at 4 and returns to the
    // box's own 1.
    scaler.from = from;
    activate(scaler);
    stepFrames(1);
    if (from) {
      EXPECT_GT(box.localScale().x, 3.5f) << "takes the target's scale at once";
    }
    stepSeconds(0.55f);
    EXPECT_VEC3_NEAR(box.localScale(), from ? Vec3(1) : Vec3(4));
  }
}

// Sixty frames are 1 s, so the position reached equals the velocity. In the cart's own space (2,
// 0, 0) is doubled by the scale to 4 and turned by -90° about y onto +z.
TEST_F(MoversTest, MoveConstantlyMovesByItsVelocityUntilZeroed) {
  const struct {
    std::string name;
    bool localSpace;
    float multiplier;
    Vec3 perSecond;
  } cases[] = {{"world", false, 1.0f, {2, 0, 0}},
               {"own space, turned and scaled", true, 1.0f, {0, 0, 4}},
               {"multiplied", false, 0.5f, {1, 0, 0}},
               {"stopped by setMultiplier(0)", false, 0.0f, {0, 0, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform& cart = makeObject("Cart").transform();
    cart.setRotation(fromEuler(0, -90, 0));
    cart.setLocalScale(Vec3(2));
    auto* mover = makeObject("Mover").addComponent<MoveConstantly>();
    mover->target = &cart;
    mover->moveDelta = {2, 0, 0};
    mover->localSpace = c.localSpace;
    mover->setMultiplier(c.multiplier);
    stepFrames(60);
    EXPECT_VEC3_WITHIN(cart.position(), c.perSecond, 1e-3f);
    // The velocity is read afresh in each tick, so zeroing the field is enough and nothing has to
    // be restarted.
    mover->moveDelta = Vec3(0.0f);
    const Vec3 stopped = cart.position();
    stepFrames(1);
    EXPECT_VEC3_NEAR(cart.position(), stopped) << "a zeroed velocity stops it at once";
  }
}

// Derives from the mover fixture to inherit the reset of the time scale, which one of the tests
// below changes.
class CircleMoverTest : public MoversTest {
 protected:
  // A centre at (1, 0, 1) and a target on its circle of radius 2, straight
  // ahead (+z: angle 0).
  MoveConstantlyAroundCircle& makeCircle(float radius, Vec3 targetAt) {
    target = &makeObject("Target").transform();
    target->setPosition(targetAt);
    auto& circle = dormant<MoveConstantlyAroundCircle>("Centre");
    circle.transform().setPosition({1, 0, 1});
    circle.targetToSnap = target;
    circle.radius = radius;
    // Without smoothing the target lands on the circle in a single tick, so its position follows
    // from the angle alone; tests of the smooth step turn it on afterwards.
    circle.smooth = false;
    // Comes after the target is placed, since activation reads the starting angle from where it
    // stands.
    activate(circle);
    return circle;
  }
  engine::Transform* target = nullptr;
};

TEST_F(CircleMoverTest, TheAngleStepsByTheArcEachFrameTimesTheTimeScale) {
  const struct {
    float timeScale;
    float anglePerFrame;
  } cases[] = {{1.0f, 0.5f}, {0.5f, 0.25f}, {0.0f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timeScale);
    auto& circle = makeCircle(2.0f, {1, 0, 3});
    EXPECT_NEAR(circle.currentAngleRadians, 0.0f, 1e-5f) << "read from where the target stands";
    engine::Time::setTimeScale(c.timeScale);
    // Two frames at half a radian give 1 radian at full scale, 0.5 at half scale and none at 0.
    stepFrames(2);
    // An arc of 1 on a radius of 2 is half a radian, whatever the frame time.
    EXPECT_NEAR(circle.currentAngleRadians, 2 * c.anglePerFrame, 1e-5f);
    const float theta = circle.currentAngleRadians;
    // Angle 0 points along +z, so the sine goes with x and the cosine with z, both measured from
    // the centre at (1, 0, 1).
    EXPECT_VEC3_NEAR(target->position(), Vec3(1 + 2 * std::sin(theta), 0, 1 + 2 * std::cos(theta)));
    // Set back before the next row builds its circle, so that every row is activated at normal
    // speed.
    engine::Time::setTimeScale(1.0f);
  }
}

// The step in radians is kept between ticks and worked out again when `movementDelta` changes, not
// when the radius does. After the radius becomes 4 the step is still 1 / 2 = 0.5.
TEST_F(CircleMoverTest, ANewRadiusAloneKeepsTheCachedStep) {
  auto& circle = makeCircle(2.0f, {1, 0, 3});
  stepFrames(1);
  circle.radius = 4.0f;
  stepFrames(1);
  EXPECT_NEAR(circle.angleDeltaRadians, 0.5f, 1e-5f);
  circle.movementDelta = 2.0f;
  stepFrames(1);
  EXPECT_NEAR(circle.angleDeltaRadians, 0.5f, 1e-5f) << "2 on a radius of 4";
  // Three frames of 0.5 each; `stop` then has to hold the angle there.
  EXPECT_NEAR(circle.currentAngleRadians, 1.5f, 1e-5f);
  circle.stop();
  stepFrames(3);
  EXPECT_NEAR(circle.currentAngleRadians, 1.5f, 1e-5f);
}

// An arc divided by a radius of 0 has no usable value, so the step must be 0 instead. The target
// still closes in on the centre, from z = 3 to 2 to 1, and stays there in the third frame.
TEST_F(CircleMoverTest, ARadiusOfZeroClosesOnTheCentreWithoutAnAngle) {
  auto& circle = makeCircle(0.0f, {1, 0, 3});
  circle.smooth = true;
  circle.maxDistanceMovedPerSecond = 60.0f;  // a unit a frame
  stepFrames(1);
  EXPECT_EQ(circle.angleDeltaRadians, 0.0f);
  EXPECT_VEC3_NEAR(target->position(), Vec3(1, 0, 2));
  stepFrames(2);
  EXPECT_VEC3_NEAR(target->position(), Vec3(1, 0, 1));
  EXPECT_FALSE(std::isnan(circle.currentAngleRadians));
}

TEST_F(CircleMoverTest, ASmoothStepIsCappedPerSecondAndFacesTheMovement) {
  auto& circle = makeCircle(2.0f, {1, 0, 1.5f});  // well inside the circle
  circle.smooth = true;
  circle.rotateToMovement = true;
  // Holds the angle at 0, so the goal stays at (1, 0, 3), 1.5 units ahead. One frame at 1 unit a
  // second covers 1/60 of a unit along +z, the direction the target then has to face.
  circle.movementDelta = 0.0f;
  stepFrames(1);
  EXPECT_VEC3_NEAR(target->position(), Vec3(1, 0, 1.5f + 1.0f / 60.0f));
  EXPECT_VEC3_NEAR(target->forward(), Vec3(0, 0, 1));
}

// The child's world position is added to the parent's, not put in its place: a parent at (3, 0, 0)
// with the child at (4, 2, 0) ends at (7, 2, 0). With the parent at the origin both readings would
// agree, hence the second row.
TEST_F(MoversTest, ResetChildPositionAndMoveParentAddsTheChildsWorldPosition) {
  for (const Vec3 parentAt : {Vec3(0), Vec3(3, 0, 0)}) {
    SCOPED_TRACE(parentAt.x);
    auto& parent = makeObject("Parent");
    parent.transform().setPosition(parentAt);
    engine::Transform& child = makeObject("Child", &parent).transform();
    child.setLocalPosition({1, 2, 0});
    // Read before activation, because the reset moves both objects.
    const Vec3 childWorld = child.position();
    auto& reset = dormant<ResetChildPositionAndMoveParent>("Reset");
    reset.child = &child;
    reset.parent = &parent.transform();
    activate(reset);
    EXPECT_VEC3_NEAR(parent.transform().position(), parentAt + childWorld);
    EXPECT_VEC3_NEAR(child.localPosition(), Vec3(0));
  }
}

// The parent takes over the child's world pose, (3, 0, 2) turned by 90°, and the child's local
// pose is cleared. The two changes cancel out, so the child does not move in the world.
TEST_F(MoversTest, TransferOrientationToParentLeavesTheChildWhereItWas) {
  auto& parent = makeObject("Parent");
  parent.transform().setPosition({3, 0, 0});
  engine::Transform& child = makeObject("Child", &parent).transform();
  child.setLocalPosition({0, 0, 2});
  child.setLocalRotation(fromEuler(0, 90, 0));
  // The pose is saved up front, as activation changes the parent that it is derived from.
  const Vec3 position = child.position();
  const engine::Quat rotation = child.rotation();
  auto& transfer = dormant<TransferOrientationToParent>("Transfer");
  transfer.child = &child;
  activate(transfer);
  EXPECT_VEC3_NEAR(parent.transform().position(), position);
  EXPECT_ROT_NEAR(parent.transform().rotation(), rotation);
  EXPECT_VEC3_NEAR(child.position(), position);
  EXPECT_ROT_NEAR(child.localRotation(), engine::identityRotation());
}

}  // namespace
}  // namespace vandoly
