// The motion sample level from its content file, played for 300 headless
// frames (5 s) from an input script: the cart rolls at 1.5 units a second;
// the dog follows it at 1 unit a second outside a dead zone of 0.5, so the
// gap grows until the 2-unit leash drags the dog along; at 2 s a timer
// switches on the re-parenting that puts the dog on the cart, where it closes
// in to the dead zone; the fan turns at 90° a second; the gun pushes the
// crate with an impulse of 1 every 0.5 s; at 4 s the finger taps "Stop",
// whose listener stops the cart.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentFiles.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Instantiate.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Screen.h"
#include "game/components/ApplyForceToRigidBodyInTheWay.h"
#include "game/components/DrawLineRendererBetween.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;

class MotionSampleLevel : public engine::testing::WorldTest {
 protected:
  MotionSampleLevel() : previousRoot_(engine::ContentFiles::root()) {
    engine::Screen::reset();
    engine::Physics::restoreDefaults();
    engine::ContentFiles::setRoot(std::filesystem::path(VANDOLY_SOURCE_DIR) / "content");
    auto* levelTemplate =
        dynamic_cast<engine::SceneObject*>(world.system<engine::ContentLibrary>().load("Levels/MotionSampleLevel"));
    level = engine::instantiate(*levelTemplate);
    cart = part("Cart");
    dog = part("Dog");
    fan = part("Fan");
    crate = part("Crate")->object().getComponent<engine::Rigidbody>();
    shot = part("Gun")->object().getComponent<ApplyForceToRigidBodyInTheWay>();
    line = part("Gun/ShotLine")->object().getComponent<DrawLineRendererBetween>();
    world.system<engine::InputSystem>().play(
        engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/MotionSample.txt"));
  }
  ~MotionSampleLevel() override { engine::ContentFiles::setRoot(previousRoot_); }

  engine::Transform* part(const std::string& path) const { return level->transform().find(path); }
  float gap() const { return engine::math::distance(cart->position(), dog->position()); }
  // Steps up to frame `frame` (counted from the first frame of the level),
  // noting each push of the crate.
  void playUntilFrame(int frame) {
    for (; played < frame; ++played) {
      stepFrames(1);
      if (shot->lastShotTimestamp != lastShot) {
        lastShot = shot->lastShotTimestamp;
        pushFrames.push_back(played);
      }
    }
  }

  engine::SceneObject* level = nullptr;
  engine::Transform* cart = nullptr;
  engine::Transform* dog = nullptr;
  engine::Transform* fan = nullptr;
  engine::Rigidbody* crate = nullptr;
  ApplyForceToRigidBodyInTheWay* shot = nullptr;
  DrawLineRendererBetween* line = nullptr;
  int played = 0;
  float lastShot = 0.0f;
  std::vector<int> pushFrames;

 private:
  std::filesystem::path previousRoot_;
};

TEST_F(MotionSampleLevel, TheCartTheDogTheFanAndTheCrateOverFiveSeconds) {
  playUntilFrame(27);  // 0.45 s
  EXPECT_NEAR(cart->position().z, 0.675f, 0.03f);
  EXPECT_NEAR(dog->position().z, -1.05f, 0.03f) << "the dog trots at a unit a second";
  EXPECT_TRUE(pushFrames.empty()) << "the first shot waits out its delay";
  EXPECT_FALSE(line->enabled());

  playUntilFrame(90);  // 1.5 s: the leash has held the dog since 1 s
  EXPECT_NEAR(gap(), 2.0f, 1e-4f);
  EXPECT_NEAR(cart->position().z, 2.25f, 0.03f);
  EXPECT_EQ(dog->parent(), &level->transform());

  playUntilFrame(115);
  EXPECT_EQ(dog->parent(), &level->transform()) << "not yet 2 s";
  playUntilFrame(125);
  EXPECT_EQ(dog->parent(), cart) << "on the cart from 2 s";
  const float gapOnBoarding = gap();
  EXPECT_GT(gapOnBoarding, 1.8f) << "boarding kept the dog where it was";

  playUntilFrame(230);  // 3.8 s: carried, it closed in to the dead zone
  EXPECT_NEAR(gap(), 0.5f, 1.0f / 60.0f);
  const float cartBeforeTheTap = cart->position().z;
  EXPECT_NEAR(cartBeforeTheTap, 1.5f * 230 / 60, 0.05f);

  playUntilFrame(250);  // the tap at 4 s has stopped the cart
  const Vec3 stoppedAt = cart->position();
  EXPECT_NEAR(stoppedAt.z, 1.5f * 242 / 60, 0.05f);
  playUntilFrame(300);
  EXPECT_VEC3_NEAR(cart->position(), stoppedAt);
  EXPECT_LE(gap(), 0.5f);
  EXPECT_GT(gap(), 0.45f);
  EXPECT_EQ(dog->parent(), cart);

  EXPECT_ROT_NEAR(fan->rotation(), engine::math::fromEuler(0, 450, 0)) << "90° a second for 5 s";

  // One push every 0.5 s of physics time (25 steps), the first at 0.5 s: 10
  // in 5 s, in the frames that end each half second, each adding 1 m/s to
  // the 1 kg crate.
  const std::vector<int> expectedPushes = {29, 59, 89, 119, 149, 179, 209, 239, 269, 299};
  EXPECT_EQ(pushFrames, expectedPushes);
  EXPECT_VEC3_WITHIN(crate->velocity(), Vec3(10, 0, 0), 1e-3f);
  EXPECT_GT(crate->position().x, 10.0f);
}

TEST_F(MotionSampleLevel, TheShotLineShowsForAMomentAfterEachPush) {
  playUntilFrame(29);
  EXPECT_TRUE(pushFrames.empty());
  EXPECT_FALSE(line->enabled());
  engine::SceneObject& flash = part("Gun/Flash")->object();
  playUntilFrame(30);
  ASSERT_EQ(pushFrames.size(), 1u);
  for (const int after : {1, 7}) {
    playUntilFrame(30 + after);
    EXPECT_TRUE(line->enabled()) << after;
    EXPECT_TRUE(flash.activeSelf()) << after;
  }
  playUntilFrame(30 + 12);  // 0.2 s on
  EXPECT_FALSE(line->enabled());
  EXPECT_FALSE(flash.activeSelf());
}

}  // namespace
}  // namespace vandoly
