// The followers: the smoothed follower's step (dead zone, speed cap,
// damping, ignored axes, offset), the movement copier's first tick and
// direction filters, and the end-of-frame routine that only activation
// starts.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/components/FollowMovementDelta.h"
#include "game/components/SmoothFollowTransform.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;
using UpdateType = SmoothFollowTransform::UpdateType;

// Holds a world with a dog, a cart and a follower component. `follower` wires them up, the test
// steps frames, and the checks read the result from `dog`, the object that is moved.
class FollowersTest : public engine::testing::WorldTest {
 protected:
  // A dog that follows a cart; the component sits on a third object that
  // comes alive after `configure` has set it up.
  template <typename Configure>
  SmoothFollowTransform& follower(Vec3 dogAt, Vec3 cartAt, Configure configure) {
    // Fresh objects on each call: `dog` and `cart` then point at the newest pair, while a follower
    // from an earlier table row keeps its own.
    dog = &makeObject("Dog").transform();
    cart = &makeObject("Cart").transform();
    dog->setPosition(dogAt);
    cart->setPosition(cartAt);
    engine::SceneObject& o = makeObject("Follower");
    // Inactive while the component is added, because activation is when the jump onto the target
    // and the original offset are worked out; both need the fields filled in first.
    o.setActive(false);
    auto* f = o.addComponent<SmoothFollowTransform>();
    f->optionalMovedObject = dog;
    f->target = cart;
    // Set before `configure` so that a test can turn it back on. With it on, the dog would start
    // on the cart and the distances in the table would mean nothing.
    f->moveToTargetOnEnable = false;
    configure(*f);
    o.setActive(true);
    return *f;
  }

  engine::Transform* dog = nullptr;
  engine::Transform* cart = nullptr;
};

// One frame lasts 1/60 s, so a cap of 1 unit a second allows a step of 1/60. With a dead zone of
// 0.5, a gap of 6 - 5.6 = 0.4 holds the dog still and a gap of 6 - 5.4 = 0.6 lets it move.
TEST_F(FollowersTest, OneTickOfTheSmoothFollower) {
  const struct {
    std::string name;
    Vec3 dogAt;
    std::function<void(SmoothFollowTransform&)> configure;
    Vec3 expected;  // after one tick, the cart at (6, 2, 0)
  } cases[] = {
      {"capped at a unit a second", {0, 2, 0}, [](auto&) {}, {1.0f / 60.0f, 2, 0}},
      {"within the dead zone: still", {5.6f, 2, 0}, [](auto& f) { f.distanceRequiredToMove = 0.5f; }, {5.6f, 2, 0}},
      {"outside the dead zone: moves", {5.4f, 2, 0},
       [](auto& f) { f.distanceRequiredToMove = 0.5f; }, {5.4f + 1.0f / 60.0f, 2, 0}},
      {"unsmoothed: on the goal but for an ignored axis", {0, 0, 0},
       [](auto& f) {
         f.smooth = false;
         // The goal is (6, 2, 0); the ignored y stays at the dog's own 0, which gives (6, 0, 0) in
         // a single unsmoothed step.
         f.ignoreY = true;
       },
       {6, 0, 0}},
      {"damped with the height straight to the goal", {0, 0, 0},
       [](auto& f) {
         f.smoothDamp = true;
         f.maxDistanceMovedPerSecond = 0.5f;
         // Takes y out of the damping, so the height lands on 2 in the first tick while x is still
         // easing.
         f.smoothIgnored.y = true;
       },
       {0, 2, 0}},  // x checked apart below
      {"the offset taken on activation is kept", {4, 2, 0},
       [](auto& f) {
         f.smooth = false;
         // The dog stands 2 short of the cart on activation, so its goal is 6 - 2 = 4, where it
         // already is.
         f.maintainOriginalPositionOffset = true;
       },
       {4, 2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& f = follower(c.dogAt, {6, 2, 0}, c.configure);
    stepFrames(1);
    // The damped row has bounds instead of an exact x: more than 0, yet under a tenth of the 6
    // units to go.
    if (f.smoothDamp) {
      EXPECT_GT(dog->position().x, 0.0f);
      EXPECT_LT(dog->position().x, 6.0f * 0.1f) << "eases in from rest";
      EXPECT_FLOAT_EQ(dog->position().y, 2.0f);
    } else {
      EXPECT_VEC3_NEAR(dog->position(), c.expected);
    }
  }
}

// Two ticks from the same spot must cover the same distance. A velocity kept between them would
// make the second one longer, so the dog is put back at the origin in between.
TEST_F(FollowersTest, DampingStartsFromRestOnEveryTick) {
  auto& f = follower({0, 0, 0}, {6, 0, 0}, [](auto& f) {
    f.smoothDamp = true;
    f.maxDistanceMovedPerSecond = 0.5f;
  });
  stepFrames(1);
  const float first = dog->position().x;
  dog->setPosition({0, 0, 0});
  stepFrames(1);
  EXPECT_FLOAT_EQ(dog->position().x, first) << "no velocity carried from the last tick";
  (void)f;
}

// Fixes the order inside activation: the jump comes first and the offset is measured after it.
// Measured the other way round, the offset would keep the 3 and 1 units between the two starting
// points.
TEST_F(FollowersTest, MovingOntoTheTargetOnEnableMakesTheOffsetZero) {
  auto& f = follower({0, 0, 0}, {3, 0, 1}, [](auto& f) {
    f.moveToTargetOnEnable = true;
    f.maintainOriginalPositionOffset = true;
  });
  EXPECT_VEC3_NEAR(f.originalPositionOffet, Vec3(0));
  // Half a unit at 1 unit a second takes about 30 frames, so 60 leave time to arrive.
  cart->setPosition({3.5f, 0, 1});
  stepFrames(60);
  EXPECT_VEC3_NEAR(dog->position(), Vec3(3.5f, 0, 1)) << "sits on the target";
}

// The cart is 100 units off, so the goal is never reached and the distance covered counts the
// ticks: 1, 2, 4 and then 5 steps of 1/60.
TEST_F(FollowersTest, TheEndOfFrameRoutineOutlivesTheSwitchAndDoublesOnReenable) {
  auto& f = follower({0, 0, 0}, {100, 0, 0}, [](auto& f) { f.updateType = UpdateType::EndOfFrame; });
  const float step = 1.0f / 60.0f;
  stepFrames(1);
  EXPECT_NEAR(dog->position().x, step, 1e-5f);
  f.setEnabled(false);
  stepFrames(1);
  EXPECT_NEAR(dog->position().x, 2 * step, 1e-5f) << "switching the component off does not stop it";
  f.setEnabled(true);
  stepFrames(1);
  EXPECT_NEAR(dog->position().x, 4 * step, 1e-5f) << "a second routine ticks beside the first";
  f.object().setActive(false);
  f.object().setActive(true);
  stepFrames(1);
  EXPECT_NEAR(dog->position().x, 5 * step, 1e-5f) << "deactivating ended both";
  // The new phase is set before the object is switched off and on, so that activation starts no
  // end-of-frame routine. One still running beside the physics ticks would add about another unit
  // in the second measured.
  f.setUpdateType(UpdateType::PhysicsStep);
  f.object().setActive(false);
  f.object().setActive(true);
  const float before = dog->position().x;
  stepSeconds(1.0f);
  EXPECT_NEAR(dog->position().x - before, 1.0f, 0.05f) << "capped by the physics step's length in that phase";
}

class FollowMovementDeltaTest : public engine::testing::WorldTest {
 protected:
  FollowMovementDeltaTest() {
    following = &makeObject("Following").transform();
    followed = &makeObject("Followed").transform();
    followed->setPosition({2, 0, 0});  // to the right of the follower
    copier = makeObject("Copier").addComponent<FollowMovementDelta>();
    copier->followingObject = following;
    copier->followedObject = followed;
  }
  engine::Transform* following = nullptr;
  engine::Transform* followed = nullptr;
  FollowMovementDelta* copier = nullptr;
};

TEST_F(FollowMovementDeltaTest, CopiesMovementPerAxisThroughItsDirectionFilters) {
  const struct {
    std::string name;
    Vec3 scale;
    bool outwardsX, towardsX;
    Vec3 move;
    Vec3 expected;
  } cases[] = {
      {"all clear, scale 1: the same movement", Vec3(1), false, false, {1, 2, -1}, {1, 2, -1}},
      {"scale left at 0: nothing", Vec3(0), false, false, {1, 2, -1}, {0, 0, 0}},
      {"outwards x: moving further right is dropped", Vec3(1), true, false, {1, 0, 0}, {0, 0, 0}},
      {"outwards x: moving left is followed", Vec3(1), true, false, {-1, 0, 0}, {-1, 0, 0}},
      {"towards x: moving left is dropped", Vec3(1), false, true, {-1, 0, 0}, {0, 0, 0}},
      {"towards x: moving right is followed", Vec3(1), false, true, {1, 0, 0}, {1, 0, 0}},
      {"halved", Vec3(0.5f), false, false, {2, 0, 4}, {1, 0, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    following->setPosition({0, 0, 0});
    followed->setPosition({2, 0, 0});
    copier->scale = c.scale;
    copier->followedMustMoveOutwards.x = c.outwardsX;
    copier->followedMustMoveTowards.x = c.towardsX;
    // Makes the next tick a remembering one. Otherwise the jump back to (2, 0, 0) would be copied
    // as movement left over from the previous row.
    copier->initialized = false;
    copier->tick();  // remembers where the followed object stands
    followed->setPosition(followed->position() + c.move);
    // Copies the difference from the remembered position times the scale: (2, 0, 4) at 0.5 gives
    // (1, 0, 2).
    copier->tick();
    EXPECT_VEC3_NEAR(following->position(), c.expected);
  }
}

// The move from x = 2 to 5 comes before the first tick and is not copied. The move from 5 to 8
// happens while the component is off; the remembered 5 survives the pause, so the next tick copies
// 3.
TEST_F(FollowMovementDeltaTest, TheFirstTickOnlyRemembersAndAPauseIsMadeUpLater) {
  copier->scale = Vec3(1);
  followed->setPosition({5, 0, 0});
  stepFrames(1);
  EXPECT_TRUE(copier->initialized);
  EXPECT_VEC3_NEAR(following->position(), Vec3(0)) << "the first tick moves nothing";
  copier->setEnabled(false);
  followed->setPosition({8, 0, 0});
  stepFrames(2);
  copier->setEnabled(true);
  stepFrames(1);
  EXPECT_VEC3_NEAR(following->position(), Vec3(3, 0, 0)) << "the movement made meanwhile, at once";
}

TEST(FollowMovementDelta, DirectionsMatchOnlyWithTheSameStrictSign) {
  EXPECT_TRUE(FollowMovementDelta::isDirectionMatching(1, 2));
  EXPECT_TRUE(FollowMovementDelta::isDirectionMatching(-1, -0.5f));
  EXPECT_FALSE(FollowMovementDelta::isDirectionMatching(1, -1));
  EXPECT_FALSE(FollowMovementDelta::isDirectionMatching(0, 1));
}

}  // namespace
}  // namespace vandoly
