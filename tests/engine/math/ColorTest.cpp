/*
 * Tests colour arithmetic, blending, HSV conversion and conversion to bytes. Channels are floats
 * that may go past 1 in arithmetic and are clamped only when turned into bytes. Comparisons with
 * EXPECT_EQ rely on the colour's own tolerant equality, so small rounding does not fail them.
 */
#include "engine/math/Color.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/Near.h"

namespace engine {
namespace {

TEST(Color, ArithmeticIsPerChannelIncludingAlpha) {
  const Color a(0.2f, 0.4f, 0.6f, 0.8f);
  EXPECT_EQ(a + Color(0.1f, 0.1f, 0.1f, 0.1f), Color(0.3f, 0.5f, 0.7f, 0.9f));
  EXPECT_EQ(a - Color(0.2f, 0.2f, 0.2f, 0.2f), Color(0, 0.2f, 0.4f, 0.6f));
  EXPECT_EQ(a * Color(0.5f, 0.5f, 2, 1), Color(0.1f, 0.2f, 1.2f, 0.8f));
  EXPECT_EQ(a * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(2.0f * a, Color(0.4f, 0.8f, 1.2f, 1.6f));
  EXPECT_EQ(Color::clear.a, 0);
  EXPECT_EQ(Color().a, 1);
}

TEST(Color, EqualityToleratesANegligibleDifference) {
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f), Color(0.5f, 0.5f, 0.500005f));
  // The tolerance lies between the two differences tested: 0.000005 passes and 0.00002 does not.
  EXPECT_FALSE(Color(0.5f, 0.5f, 0.5f) == Color(0.5f, 0.5f, 0.50002f));
  EXPECT_FALSE(Color(0.5f, 0.5f, 0.5f, 1) == Color(0.5f, 0.5f, 0.5f, 0.9f));
}

TEST(Color, LerpClamps) {
  EXPECT_EQ(math::lerp(Color::black, Color::white, 0.25f), Color(0.25f, 0.25f, 0.25f));
  EXPECT_EQ(math::lerp(Color::black, Color::white, 4), Color::white);
  // Gray is 0.5, so a factor of 2 carries the colour past it to 1. Alpha is 1 at both ends and
  // stays 1.
  EXPECT_EQ(math::lerpUnclamped(Color::black, Color::gray, 2), Color(1, 1, 1));
  EXPECT_EQ(math::lerp(Color::clear, Color::red, 0.5f), Color(0.5f, 0, 0, 0.5f));
}

struct HsvCase {
  Color rgb;
  float h;
  float s;
  float v;
};

TEST(Color, HsvKnownValuesAndRoundTrip) {
  // Hue is a fraction of a full turn, from 0 up to 1. Colours without saturation have no hue of
  // their own and report 0.
  const std::vector<HsvCase> cases = {
      {Color::red, 0, 1, 1},
      {Color::green, 1.0f / 3, 1, 1},
      {Color::blue, 2.0f / 3, 1, 1},
      {Color::yellow, 1.0f / 6, 1, 1},
      {Color::magenta, 5.0f / 6, 1, 1},
      {Color(1, 0, 0.2f), 1 - 0.2f / 6, 1, 1},  // just below red, from the other side
      {Color(0.5f, 0.25f, 0.25f), 0, 0.5f, 0.5f},
      {Color::gray, 0, 0, 0.5f},
      {Color::black, 0, 0, 0},
  };
  for (const HsvCase& c : cases) {
    float h = -1, s = -1, v = -1;
    math::rgbToHsv(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-6f) << c.rgb;
    EXPECT_NEAR(s, c.s, 1e-6f) << c.rgb;
    EXPECT_NEAR(v, c.v, 1e-6f) << c.rgb;
    // Converting back gives an opaque colour, so the expected one is made opaque too.
    EXPECT_EQ(math::hsvToRgb(h, s, v), c.rgb.withAlpha(1)) << "round trip " << c.rgb;
  }
  for (float hue = 0; hue < 1; hue += 0.01f) {
    float h = 0, s = 0, v = 0;
    math::rgbToHsv(math::hsvToRgb(hue, 0.7f, 0.9f), h, s, v);
    // ASSERT ends the test at the first bad hue instead of reporting each later one.
    ASSERT_NEAR(h, hue, 1e-5f);
    ASSERT_NEAR(s, 0.7f, 1e-5f);
    ASSERT_NEAR(v, 0.9f, 1e-5f);
  }
  EXPECT_EQ(math::hsvToRgb(1.25f, 1, 1), math::hsvToRgb(0.25f, 1, 1));  // hue wraps
}

TEST(Color, GrayscaleAndBytes) {
  EXPECT_FLOAT_EQ(Color::white.grayscale(), 1);
  EXPECT_FLOAT_EQ(Color::green.grayscale(), 0.587f);
  // Bytes are rounded to the nearest: 0.5 * 255 = 127.5 becomes 128, and 0.2 * 255 is 51.
  EXPECT_EQ(Color(1, 0.5f, 0, 0.2f).toBytes(), (Color32{255, 128, 0, 51}));
  EXPECT_EQ(Color(2, -1, 0.5f).toBytes(), (Color32{255, 0, 128, 255}));  // clamped
  // Byte 128 comes back as 128 / 255, about 0.502, so a half does not survive the round trip
  // exactly.
  EXPECT_EQ(Color::fromBytes({255, 51, 0, 128}), Color(1, 0.2f, 0, 128 / 255.0f));
}

}  // namespace
}  // namespace engine
