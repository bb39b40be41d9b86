// Clips on their own: key sampling, preparation and clip times.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/KeySampler.h"
#include "engine/animation/RootMotion.h"
#include "engine/math/Rotation.h"
#include "tests/support/Near.h"

namespace engine::testing {
namespace {

// The keys are spaced unevenly, so the blend is measured inside its own span: time 2 lies (2 - 1)
// / (3 - 1) = 0.5 of the way from the second key to the third, which gives y 2. Times outside the
// keys take the nearest end's value.
TEST(KeySampler, InterpolatesBetweenKeysAndHoldsTheEnds) {
  const std::vector<Vec3Key> keys = {{0.0f, Vec3(0)}, {1.0f, Vec3(2, 0, 0)}, {3.0f, Vec3(2, 4, 0)}};
  struct Case {
    float time;
    Vec3 value;
  };
  const Case cases[] = {{-1.0f, {0, 0, 0}}, {0.0f, {0, 0, 0}}, {0.5f, {1, 0, 0}}, {1.0f, {2, 0, 0}},
                        {2.0f, {2, 2, 0}},  {3.0f, {2, 4, 0}}, {9.0f, {2, 4, 0}}};
  for (const Case& c : cases) EXPECT_VEC3_NEAR(sampleKeys(keys, c.time), c.value) << c.time;
  const std::vector<FloatKey> one = {{0.5f, 7.0f}};
  EXPECT_FLOAT_EQ(sampleKeys(one, 0.0f), 7.0f);
  EXPECT_FLOAT_EQ(sampleKeys(one, 2.0f), 7.0f);
}

// From 170 to -170 degrees is 20 degrees through 180, so a quarter of the time gives 175. Blending
// the angles as plain numbers would pass through 0 instead.
TEST(KeySampler, RotationsTurnAtConstantSpeedTheShortWay) {
  const std::vector<RotationKey> keys = {{0.0f, math::fromEuler(0, 170, 0)}, {1.0f, math::fromEuler(0, -170, 0)}};
  EXPECT_ROT_NEAR(sampleKeys(keys, 0.5f), math::fromEuler(0, 180, 0));
  EXPECT_ROT_NEAR(sampleKeys(keys, 0.25f), math::fromEuler(0, 175, 0));
}

TEST(KeySampler, TheShortcutForCloseRotationsStaysOnTheSphericalPath) {
  // Turns up to the shortcut's limit and beyond, about a tilted axis.
  for (float degrees : {0.5f, 5.0f, 12.0f, 20.0f, 22.9f, 23.2f, 60.0f, 179.0f}) {
    const Quat a = math::fromEuler(10.0f, 20.0f, 30.0f);
    const Quat b = math::angleAxis(degrees, Vec3(0.3f, 0.9f, -0.2f)) * a;
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
      EXPECT_ROT_NEAR(blendRotation(a, b, t), math::slerp(a, b, t)) << degrees << " degrees at " << t;
      // -b is the same rotation as b with its quaternion's sign turned, so the blend has to flip
      // one side to stay on the short arc; the expected value is the same as above.
      EXPECT_ROT_NEAR(blendRotation(a, -b, t), math::slerp(a, b, t)) << degrees << " degrees the long way at " << t;
    }
  }
}

TEST(AnimationClip, PrepareSortsKeysAndFindsTheLength) {
  AnimationClip clip;
  clip.frameRate = 0.0f;
  BoneCurve curve;
  curve.path = "Hips";
  // The keys are out of order, and one has no usable time. NaN compares false with every number,
  // so it can't be sorted and has to be dropped; the length is then the last key's 1.5.
  curve.position = {{1.5f, Vec3(3)}, {0.0f, Vec3(0)}, {std::numeric_limits<float>::quiet_NaN(), Vec3(9)}};
  clip.curves.push_back(curve);
  clip.events.resize(2);
  clip.events[0].time = 1.0f;
  clip.events[0].operation = "b";
  clip.events[1].time = 0.5f;
  clip.events[1].operation = "a";
  clip.prepare();
  ASSERT_EQ(clip.curves[0].position.size(), 2u);
  EXPECT_FLOAT_EQ(clip.curves[0].position[0].time, 0.0f);
  EXPECT_FLOAT_EQ(clip.length, 1.5f);
  EXPECT_FLOAT_EQ(clip.frameRate, 30.0f);
  EXPECT_EQ(clip.events[0].operation, "a");
  clip.length = 4.0f;
  clip.prepare();
  EXPECT_FLOAT_EQ(clip.length, 4.0f);  // a length that was given stays
}

TEST(AnimationClip, AStillPoseHasLengthZeroAndTimesLikeOneFrame) {
  AnimationClip pose;
  BoneCurve curve;
  curve.position = {{0.0f, Vec3(1)}};
  pose.curves.push_back(curve);
  pose.prepare();
  EXPECT_FLOAT_EQ(pose.length, 0.0f);
  EXPECT_FLOAT_EQ(pose.timingLength(), 1.0f / 30.0f);
  EXPECT_FLOAT_EQ(pose.clipTime(0.7f, true), 0.0f);
}

TEST(AnimationClip, ClipTimesWrapWhenLoopingAndClampOtherwise) {
  AnimationClip clip;
  clip.length = 2.0f;
  struct Case {
    float normalized;
    bool loop;
    float seconds;
  };
  // A looping -0.25 wraps to 0.75 of the 2 s clip, hence 1.5 s, and exactly 1.0 is already the
  // start of the next loop; without looping the same 1.0 stays on the end.
  const Case cases[] = {{0.25f, true, 0.5f},  {1.25f, true, 0.5f}, {-0.25f, true, 1.5f}, {1.0f, true, 0.0f},
                        {1.25f, false, 2.0f}, {1.0f, false, 2.0f}, {-1.0f, false, 0.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(clip.clipTime(c.normalized, c.loop), c.seconds) << c.normalized;
}

TEST(RootMotionDelta, BackwardsUndoesForwards) {
  AnimationClip clip;
  clip.length = 1.0f;
  clip.rootMotion.position = {{0.0f, Vec3(0)}, {1.0f, Vec3(0, 0, 2)}};
  clip.rootMotion.rotation = {{0.0f, identityRotation()}, {1.0f, math::fromEuler(0, 90, 0)}};
  const RootMotionDelta there = rootMotionBetween(clip, 0.2f, 0.7f, true);
  const RootMotionDelta back = rootMotionBetween(clip, 0.7f, 0.2f, true);
  // Each delta is expressed in the root's facing at its own start (yaw 18 degrees at 0.2, 63 at
  // 0.7), so then() has to turn the second move by the first rotation; adding the two positions
  // would not give zero.
  const RootMotionDelta none = there.then(back);
  EXPECT_VEC3_NEAR(none.position, Vec3(0));
  EXPECT_ROT_NEAR(none.rotation, identityRotation());
  // Moves are measured in the space the root faced at the earlier time.
  const RootMotionDelta late = rootMotionBetween(clip, 0.5f, 0.75f, false);
  EXPECT_VEC3_NEAR(late.position, math::inverse(math::fromEuler(0, 45, 0)) * Vec3(0, 0, 0.5f));
}

}  // namespace
}  // namespace engine::testing
