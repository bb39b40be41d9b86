/*
 * Compares the easing functions with formulas computed separately in double precision, at the
 * start, middle and end of each ease and at chosen points for the ones that take settings. Further
 * tests cover flashing eases, custom curves, clamped ratios and values eased between two ends. The
 * last one needs a world, since the ease that Unset stands for can be changed in its tween
 * settings.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The textbook definitions, written out independently of the library.
double bounceOut(double t) {
  if (t < 1 / 2.75) return 7.5625 * t * t;
  // Each later piece is the same parabola, shifted and lifted. At t = 0.5 this one applies: the
  // distance to 1.5 / 2.75 is about 0.04545, its square times 7.5625 is 0.015625, and the result
  // is 0.765625.
  if (t < 2 / 2.75) return 7.5625 * (t - 1.5 / 2.75) * (t - 1.5 / 2.75) + 0.75;
  if (t < 2.5 / 2.75) return 7.5625 * (t - 2.25 / 2.75) * (t - 2.25 / 2.75) + 0.9375;
  return 7.5625 * (t - 2.625 / 2.75) * (t - 2.625 / 2.75) + 0.984375;
}

double elasticOut(double t, double a, double p) {
  // This phase makes the sine -1/a at t = 0, so the product is -1 and the curve starts at exactly
  // 0. It needs a to be at least 1, as asin has no result beyond that.
  double s = p / (2 * kPi) * std::asin(1 / a);
  return a * std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / p) + 1;
}

double elasticIn(double t, double a, double p) {
  double s = p / (2 * kPi) * std::asin(1 / a);
  // At t = 1 the sine is -1/a, and the leading minus turns the product into 1.
  return -(a * std::pow(2, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / p));
}

TEST(Easing, EveryEaseAtZeroHalfAndOneMatchesItsFormula) {
  // Used as the overshoot of the back eases and also as the amplitude of the elastic ones, which
  // are expected to default to a period of 0.3.
  const double s = 1.70158;
  struct Case {
    Ease ease;
    double atHalf;
  };
  // The in-out eases give 0.5 because their halves meet in the middle. InBack is negative there,
  // 0.3377 - 0.4254 = -0.0877, since it first pulls back below the start.
  const Case cases[] = {
      {Ease::Linear, 0.5},
      {Ease::InSine, 1 - std::cos(kPi / 4)},
      {Ease::OutSine, std::sin(kPi / 4)},
      {Ease::InOutSine, 0.5},
      {Ease::InQuad, 0.25},
      {Ease::OutQuad, 0.75},
      {Ease::InOutQuad, 0.5},
      {Ease::InCubic, 0.125},
      {Ease::OutCubic, 0.875},
      {Ease::InOutCubic, 0.5},
      {Ease::InQuart, 0.0625},
      {Ease::OutQuart, 0.9375},
      {Ease::InOutQuart, 0.5},
      {Ease::InQuint, 0.03125},
      {Ease::OutQuint, 0.96875},
      {Ease::InOutQuint, 0.5},
      {Ease::InExpo, std::pow(2, -5)},
      {Ease::OutExpo, 1 - std::pow(2, -5)},
      {Ease::InOutExpo, 0.5},
      {Ease::InCirc, 1 - std::sqrt(0.75)},
      {Ease::OutCirc, std::sqrt(0.75)},
      {Ease::InOutCirc, 0.5},
      {Ease::InBack, (s + 1) * 0.125 - s * 0.25},
      {Ease::OutBack, 1 + (s + 1) * -0.125 + s * 0.25},
      {Ease::InOutBack, 0.5},
      {Ease::InElastic, elasticIn(0.5, s, 0.3)},
      {Ease::OutElastic, elasticOut(0.5, s, 0.3)},
      {Ease::InOutElastic, 0.5},
      {Ease::InBounce, 1 - bounceOut(0.5)},
      {Ease::OutBounce, bounceOut(0.5)},
      {Ease::InOutBounce, 0.5},
      {Ease::Unset, 0.75},  // the default: out-quad
  };
  for (const Case& c : cases) {
    const char* name = enumName(c.ease);
    // The ends must be exact: the plain exponential formula would leave 2^-10, about 0.001, at the
    // start, far outside this tolerance.
    EXPECT_NEAR(Easing::evaluate(c.ease, 0.0f), 0.0, 1e-6) << name;
    EXPECT_NEAR(Easing::evaluate(c.ease, 0.5f), c.atHalf, 1e-5) << name;
    EXPECT_NEAR(Easing::evaluate(c.ease, 1.0f), 1.0, 1e-6) << name;
  }
}

TEST(Easing, BackAndElasticTakeTheirSettings) {
  EXPECT_NEAR(Easing::evaluate(Ease::OutBack, 0.5f, 0.0f), 0.875, 1e-6);  // no overshoot: out-cubic
  EXPECT_NEAR(Easing::evaluate(Ease::OutElastic, 0.5f, 2.0f, 0.5f), elasticOut(0.5, 2.0, 0.5), 1e-5);
  // An amplitude below 1 counts as 1 with a quarter-period phase.
  EXPECT_NEAR(Easing::evaluate(Ease::OutElastic, 0.1f, 0.5f, 0.4f),
              std::pow(2, -1) * std::sin((0.1 - 0.1) * 2 * kPi / 0.4) + 1, 1e-5);
}

TEST(Easing, FlashesBetweenStartAndEnd) {
  // The setting counts the legs between start and end. With two legs each takes half the time, so
  // a ratio of 0.25 is halfway through the first.
  EXPECT_NEAR(Easing::evaluate(Ease::Flash, 0.25f, 2.0f), 0.5, 1e-6);
  EXPECT_NEAR(Easing::evaluate(Ease::Flash, 0.5f, 2.0f), 1.0, 1e-6);
  EXPECT_NEAR(Easing::evaluate(Ease::Flash, 1.0f, 2.0f), 0.0, 1e-6);  // an even count ends at the start
  EXPECT_NEAR(Easing::evaluate(Ease::Flash, 1.0f, 3.0f), 1.0, 1e-6);
  EXPECT_NEAR(Easing::evaluate(Ease::InFlash, 0.5f, 1.0f), 0.25, 1e-6);
  EXPECT_NEAR(Easing::evaluate(Ease::OutFlash, 0.5f, 1.0f), 0.75, 1e-6);
}

TEST(Easing, RatiosOutsideTheRangeAreClampedAndCurvesSpanTheirKeys) {
  EXPECT_EQ(Easing::evaluate(Ease::InQuad, -1.0f), 0.0f);
  EXPECT_EQ(Easing::evaluate(Ease::InQuad, 3.0f), 1.0f);
  AnimationCurve curve = AnimationCurve::linear(2.0f, 10.0f, 4.0f, 20.0f);
  // The ratio is spread over the curve's own keys: 0.5 between times 2 and 4 is time 3, where the
  // line from 10 to 20 gives 15.
  EXPECT_FLOAT_EQ(Easing::evaluate(Ease::Custom, 0.5f, Easing::kDefaultOvershoot, 0.0f, &curve), 15.0f);
  EXPECT_FLOAT_EQ(Easing::evaluate(Ease::Custom, 0.5f), 0.5f);  // no curve: linear
  EXPECT_FLOAT_EQ(Easing::easedValue(10.0f, 20.0f, 0.5f, AnimationCurve::linear(0, 0, 1, 1)), 15.0f);
}

TEST(Easing, EasedValueRunsFromTo) {
  EXPECT_FLOAT_EQ(Easing::easedValue(2.0f, 4.0f, 0.5f, Ease::InQuad), 2.5f);
  // With equal ends the result must stay on that value whatever the ratio.
  EXPECT_FLOAT_EQ(Tweens::easedValue(0.0005f, 0.0005f, 0.3f, Ease::OutSine), 0.0005f);
  EXPECT_FLOAT_EQ(Easing::easedValue(1.0f, 0.0f, 1.0f, Ease::Linear), 0.0f);
}

class EasingDefaultTest : public testing::WorldTest {};

TEST_F(EasingDefaultTest, UnsetFollowsTheWorldsDefaultEase) {
  EXPECT_EQ(Easing::defaultEase(), Ease::OutQuad);
  Tweens::settings().defaultEase = Ease::Linear;
  // Out-quad would give 0.4375 at this ratio, so 0.25 shows that the changed setting is in use.
  EXPECT_FLOAT_EQ(Easing::evaluate(Ease::Unset, 0.25f), 0.25f);
}

}  // namespace
}  // namespace engine
