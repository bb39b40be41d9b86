// The trauma shake on a paused rig, so that only the shake moves the camera:
// how long it lasts, how its exponent weakens it, how instances stack, and
// what a standing clock or a spent trauma does.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/runtime/Time.h"
#include "game/feedback/ShakeCamera.h"
#include "tests/game/feedback/CameraRigFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

const engine::Vec3 kRest(1, 2, -8);
const engine::Vec3 kRestAngles(15, 30, 0);

class ShakeCameraTest : public testing::CameraRigTest {
 protected:
  ShakeCameraTest() {
    rig->paused = true;
    cameraObject->transform().setPosition(kRest);
    cameraObject->transform().setRotation(engine::math::fromEuler(kRestAngles));
  }
  ~ShakeCameraTest() override { engine::Time::setTimeScale(1.0f); }

  // One instance as the template would make it: configured, then activated.
  ShakeCamera& shake(float trauma, float exponent = 1.0f) {
    engine::SceneObject& o = makeObject("Shake");
    o.setActive(false);
    auto* s = o.addComponent<ShakeCamera>();
    s->trauma = trauma;
    s->TraumaExponent = exponent;
    o.setActive(true);
    return *s;
  }
  engine::Vec3 offset() const { return cameraPosition() - kRest; }
  // Frames until `s` disables itself, at most `limit`.
  int framesUntilDone(const ShakeCamera& s, int limit = 200) {
    int frames = 0;
    while (s.enabled() && frames < limit) {
      stepFrames(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(ShakeCameraTest, ATraumaOfOneShakesForOneSecondWhateverTheExponentThenLeavesTheCameraWhereItWas) {
  for (const float exponent : {1.0f, 2.0f}) {
    ShakeCamera& s = shake(1.0f, exponent);
    stepFrames(1);
    EXPECT_GT(engine::math::magnitude(offset()), 0.0f) << exponent;
    // 60 frames of 1/60 s spend the trauma; the next takes the offset off.
    const int frames = 1 + framesUntilDone(s);
    EXPECT_NEAR(frames, 61, 1) << exponent;
    EXPECT_VEC3_WITHIN(cameraPosition(), kRest, 1e-4f) << exponent;
    EXPECT_SAME_ROTATION(cameraRotation(), engine::math::fromEuler(kRestAngles));
    EXPECT_FALSE(s.enabled());
  }
}

// Shaking side by side, both sample the same noise: the squared trauma's
// offset is the plain one's times the trauma, never larger.
TEST_F(ShakeCameraTest, ASquaredTraumaShakesWeakerForAsLong) {
  ShakeCamera& plain = shake(1.0f, 1.0f);
  ShakeCamera& squared = shake(1.0f, 2.0f);
  for (int frame = 0; frame < 59; ++frame) {
    const float trauma = plain._trauma;
    stepFrames(1);
    EXPECT_VEC3_WITHIN(squared._lastPosition, plain._lastPosition * trauma, 1e-5f) << frame;
    EXPECT_VEC3_WITHIN(squared._lastRotation, plain._lastRotation * trauma, 1e-4f) << frame;
  }
  stepFrames(3);
  EXPECT_FALSE(plain.enabled());
  EXPECT_FALSE(squared.enabled());
}

TEST_F(ShakeCameraTest, ThreeStackedInstancesMoveInStepAndTripleTheOffset) {
  std::vector<ShakeCamera*> shakes = {&shake(1.0f), &shake(1.0f), &shake(1.0f)};
  for (int frame = 0; frame < 30; ++frame) {
    stepFrames(1);
    for (const ShakeCamera* s : shakes) EXPECT_VEC3_NEAR(s->_lastPosition, shakes[0]->_lastPosition);
    EXPECT_VEC3_WITHIN(offset(), shakes[0]->_lastPosition * 3.0f, 1e-4f) << frame;
  }
  stepFrames(40);
  EXPECT_VEC3_WITHIN(cameraPosition(), kRest, 1e-4f);
}

TEST_F(ShakeCameraTest, AStandingClockNeitherMovesNorSpendsTheShake) {
  engine::Time::setTimeScale(0.0f);
  ShakeCamera& s = shake(1.0f);
  stepFrames(1);
  const engine::Vec3 held = cameraPosition();
  stepFrames(30);
  EXPECT_FLOAT_EQ(s._trauma, 1.0f);
  EXPECT_VEC3_NEAR(cameraPosition(), held);
  EXPECT_TRUE(s.enabled());
}

TEST_F(ShakeCameraTest, ASpentTraumaIsInertAndStaysEnabled) {
  ShakeCamera& s = shake(0.0f);
  stepFrames(5);
  EXPECT_VEC3_NEAR(cameraPosition(), kRest);
  EXPECT_TRUE(s.enabled());
}

TEST_F(ShakeCameraTest, StressAddsTraumaUpToOneAndGoingSwitchesTheRigOn) {
  ShakeCamera& s = shake(0.5f);
  s.InduceStress(0.3f);
  EXPECT_FLOAT_EQ(s._trauma, 0.8f);
  s.InduceStress(0.7f);
  EXPECT_FLOAT_EQ(s._trauma, 1.0f);
  rig->setEnabled(false);
  s.object().setActive(false);
  EXPECT_TRUE(rig->enabled());
}

TEST_F(ShakeCameraTest, WithoutARigNothingShakes) {
  rig->object().setTag("Untagged");
  ShakeCamera& s = shake(1.0f);
  stepFrames(5);
  EXPECT_EQ(s.getTarget(), nullptr);
  EXPECT_VEC3_NEAR(cameraPosition(), kRest);
}

}  // namespace
}  // namespace vandoly
