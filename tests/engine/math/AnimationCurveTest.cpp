#include "engine/math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace engine {
namespace {

struct Sample {
  float time;
  float value;
};

void expectSamples(const AnimationCurve& curve, const std::vector<Sample>& samples) {
  for (const Sample& s : samples) EXPECT_NEAR(curve.evaluate(s.time), s.value, 1e-5f) << s.time;
}

TEST(AnimationCurve, EmptyAndSingleKey) {
  EXPECT_EQ(AnimationCurve().evaluate(3), 0);
  EXPECT_EQ(AnimationCurve({{1, 7, 2, 2}}).evaluate(-5), 7);
}

TEST(AnimationCurve, LinearIsAStraightLineClampedOutside) {
  expectSamples(AnimationCurve::linear(0, 0, 2, 10),
                {{0, 0}, {0.5f, 2.5f}, {1, 5}, {2, 10}, {-1, 0}, {5, 10}});
  expectSamples(AnimationCurve::constant(0, 1, 3), {{0, 3}, {0.4f, 3}, {1, 3}});
}

TEST(AnimationCurve, EaseInOutStartsAndEndsFlat) {
  const AnimationCurve curve = AnimationCurve::easeInOut(0, 0, 1, 1);
  // With flat tangents the segment is 3s^2 - 2s^3.
  expectSamples(curve, {{0, 0}, {0.25f, 0.15625f}, {0.5f, 0.5f}, {0.75f, 0.84375f}, {1, 1}});
  EXPECT_LT(curve.evaluate(0.01f), 0.001f);
}

TEST(AnimationCurve, HermiteUsesOutThenInTangentsOverTheSpan) {
  // y = t^2 from (0, 0) with slope 0 to (2, 4) with slope 4: a cubic
  // Hermite segment reproduces the parabola exactly.
  const AnimationCurve curve({{0, 0, 0, 0}, {2, 4, 4, 0}});
  expectSamples(curve, {{0.5f, 0.25f}, {1, 1}, {1.5f, 2.25f}, {1.9f, 3.61f}});
  // Three keys: the middle key's in and out tangents shape their own sides.
  const AnimationCurve bend({{0, 0, 0, 1}, {1, 1, 1, -1}, {2, 0, -1, 0}});
  expectSamples(bend, {{0.5f, 0.5f}, {1.5f, 0.5f}});
}

TEST(AnimationCurve, InfiniteTangentHoldsTheValue) {
  const float infinity = std::numeric_limits<float>::infinity();
  const AnimationCurve step({{0, 1, 0, infinity}, {1, 5, 0, 0}});
  expectSamples(step, {{0, 1}, {0.99f, 1}, {1, 5}});
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
  AnimationCurve curve;
  EXPECT_EQ(curve.addKey(1, 10), 0);
  EXPECT_EQ(curve.addKey(0, 0), 0);
  EXPECT_EQ(curve.addKey(0.5f, 2), 1);
  EXPECT_EQ(curve.addKey(0.5f, 99), -1);  // a key is already there
  EXPECT_EQ(curve.addKey(std::numeric_limits<float>::quiet_NaN(), 1), -1);
  EXPECT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[1].value, 2);
  curve.removeKey(1);
  curve.removeKey(7);
  EXPECT_EQ(curve.length(), 2);

  const AnimationCurve unordered({{2, 2, 0, 0}, {0, 0, 0, 0}, {2, 9, 0, 0}, {1, 1, 0, 0}});
  ASSERT_EQ(unordered.length(), 3);  // the second key at 2 is dropped
  EXPECT_EQ(unordered.keys()[2].value, 2);
}

TEST(AnimationCurve, WrapModesOutsideTheKeys) {
  AnimationCurve curve = AnimationCurve::linear(1, 0, 3, 2);  // value = time - 1 on [1, 3]
  curve.postWrap = CurveWrap::Loop;
  curve.preWrap = CurveWrap::PingPong;
  expectSamples(curve, {{3.5f, 0.5f}, {6, 1}, {0.5f, 0.5f}, {-1.5f, 1.5f}});
  curve.postWrap = CurveWrap::PingPong;
  expectSamples(curve, {{3.5f, 1.5f}, {5.5f, 0.5f}});
}

}  // namespace
}  // namespace engine
