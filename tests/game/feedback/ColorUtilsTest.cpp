/*
 * Checks colour parsing, chained colour arithmetic, hue comparison and the choice of a differing
 * colour, then the settings that a render mode writes to a material. Most colour tests are plain
 * calls compared through a small tolerance. The random choice and the render modes run in a world,
 * because they also read its log.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "game/feedback/ColorUtils.h"
#include "game/feedback/StandardShaderUtils.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Color;

// Full saturation and brightness, with one turn of the colour circle running from 0 to 1: 0 is red
// and 0.5 is cyan.
Color hued(float hue) { return engine::math::hsvToRgb(hue, 1.0f, 1.0f); }

void expectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(ColorUtilsTest, HexadecimalTextsGiveTheirBytesOver255) {
  struct Case {
    const char* text;
    Color expected;
  };
  // 0x80 is 128, so the second channel is 128/255. Six digits leave alpha at 1 and eight take it
  // from the last pair. The prefix may be #, 0x or absent, and letters may be of either case.
  for (const Case& c :
       {Case{"#FF8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}}, Case{"#00FF0080", {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
        Case{"0xFF8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}}, Case{"ff8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        Case{"#FF80001", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}}}) {  // 7 digits: alpha stays 255
    SCOPED_TRACE(c.text);
    expectColor(ColorUtils::set(c.text).get(), c.expected);
  }
  // A short text, letters beyond F and a sign inside a digit pair must all throw. Lenient number
  // parsing such as strtol would accept "-F" as a value.
  for (const char* bad : {"#FF80", "#GG8000", "#-F8000", ""})
    EXPECT_THROW(ColorUtils::set(bad), std::invalid_argument) << bad;
}

TEST(ColorUtilsTest, ChainsChangeTheSharedColour) {
  // Every channel is doubled here, alpha included: 0.2 becomes 0.4 and the alpha of 0.5 becomes 1.
  expectColor(ColorUtils::set(Color(0.2f, 0.3f, 0.4f, 0.5f)).intensity(1.0f).get(), {0.4f, 0.6f, 0.8f, 1.0f});
  // Steps apply from left to right: (0.1 + 0.1) * 2 = 0.4 for red. Neither step touches alpha,
  // which only the last call sets. The sum checked below is 0.4 + 0.6 + 0.8 = 1.8, without alpha.
  const ColorUtils& chain =
      ColorUtils::set(Color(0.1f, 0.2f, 0.3f, 1.0f)).deltaRgb(0.1f, 0.1f, 0.1f).multiplyRgb(2.0f).a(0.25f);
  expectColor(chain.get(), {0.4f, 0.6f, 0.8f, 0.25f});
  EXPECT_NEAR(chain.getSumRgb(), 1.8f, 1e-5f);
  EXPECT_EQ(ColorUtils::set(Color(1.0f, 0.5f, 0.0f, 1.0f)).toString(), "[1,0.5,0,1]");
  // Channels are cut down and not rounded: 0.5 * 255 = 127.5 gives 127, and 0.999 * 255 = 254.7
  // gives 254.
  EXPECT_EQ(ColorUtils::set(Color(1.0f, 0.5f, 0.999f, 1.0f)).toStringRGB(), "[255,127,254]");
  EXPECT_NEAR(ColorUtils::set(hued(0.3f)).getHue(), 0.3f, 1e-4f);
}

TEST(ColorUtilsTest, HueSimilarityWrapsAroundTheColourCircle) {
  // The shorter way round the circle counts: 0.05 and 0.95 are 0.1 apart, not 0.9, which scores
  // 90. Opposite hues are 0.5 apart and score 50, the lowest possible. A score of 80 still counts
  // as alike.
  EXPECT_NEAR(ColorUtils::getSimilarityPercentage(hued(0.05f), hued(0.95f)), 90.0f, 1e-3f);
  EXPECT_TRUE(ColorUtils::isAlike(hued(0.05f), hued(0.95f)));
  EXPECT_NEAR(ColorUtils::getSimilarityPercentage(hued(0.0f), hued(0.5f)), 50.0f, 1e-3f);
  EXPECT_FALSE(ColorUtils::isAlike(hued(0.0f), hued(0.5f)));
  EXPECT_TRUE(ColorUtils::isAlike(hued(0.0f), hued(0.2f)));  // exactly 80
}

TEST(ColorUtilsTest, EqualRgbAllowsLessThanATenthPerChannelAndIgnoresAlpha) {
  // Differences of 0.09 pass, while a difference of 0.1 is already too much. Alphas of 1 and 0 do
  // not matter.
  EXPECT_TRUE(ColorUtils::equalRgb({0.5f, 0.5f, 0.5f, 1.0f}, {0.59f, 0.41f, 0.5f, 0.0f}));
  EXPECT_FALSE(ColorUtils::equalRgb({0.5f, 0.5f, 0.5f, 1.0f}, {0.6f, 0.5f, 0.5f, 1.0f}));
  EXPECT_FALSE(ColorUtils::equalRgb({0.5f, 0.5f, 0.5f, 1.0f}, {0.5f, 0.5f, 0.35f, 1.0f}));
}

class RandomColourTest : public engine::testing::WorldTest {};

TEST_F(RandomColourTest, ADifferentColourIsDrawnThenSearchedThenTheFirstIsGiven) {
  engine::Random::shared().seed(7);
  const Color red = hued(0.0f);
  // Against red, hues 0.02 and 0.98 both score 98 and are alike, so only 0.5 can be returned,
  // whether a draw or the walk finds it.
  const Color found = ColorUtils::findRandomDifferentColor(red, {hued(0.02f), hued(0.5f), hued(0.98f)});
  expectColor(found, hued(0.5f));
  EXPECT_TRUE(log.contains("Similarity: "));

  // All alike: 50 draws, the walk, then the first.
  const Color first = ColorUtils::findRandomDifferentColor(red, {hued(0.02f), hued(0.98f)});
  expectColor(first, hued(0.02f));
  EXPECT_TRUE(log.contains("Falling back to iterating"));

  EXPECT_THROW(ColorUtils::findRandomDifferentColor(red, {}), std::out_of_range);
}

class BlendModeTest : public engine::testing::WorldTest {};

TEST_F(BlendModeTest, EachModeSetsBlendDepthKeywordAndQueue) {
  using Mode = StandardShaderUtils::BlendMode;
  struct Case {
    Mode mode;
    int src, dst, zWrite;
    const char* keyword;
    int queue;
  };
  // One material goes through all the modes, so each change must also undo what the mode before it
  // set, such as its keyword.
  engine::Material m;
  for (const Case& c :
       {Case{Mode::Cutout, 1, 0, 1, "_ALPHATEST_ON", 2450}, Case{Mode::Fade, 5, 10, 0, "_ALPHABLEND_ON", 3000},
        Case{Mode::Transparent, 1, 10, 0, "_ALPHAPREMULTIPLY_ON", 3000},
        Case{Mode::Opaque, 1, 0, 1, nullptr, 2000}}) {  // the shader's own queue
    SCOPED_TRACE(static_cast<int>(c.mode));
    StandardShaderUtils::ChangeRenderMode(m, c.mode);
    EXPECT_EQ(m.getInt("_SrcBlend"), c.src);
    EXPECT_EQ(m.getInt("_DstBlend"), c.dst);
    EXPECT_EQ(m.getInt("_ZWrite"), c.zWrite);
    // At most one of the three keywords may be on, and none for Opaque. The null check must come
    // first, because a std::string cannot be built from a null pointer.
    for (const char* keyword : {"_ALPHATEST_ON", "_ALPHABLEND_ON", "_ALPHAPREMULTIPLY_ON"})
      EXPECT_EQ(m.isKeywordEnabled(keyword), c.keyword && std::string(c.keyword) == keyword) << keyword;
    EXPECT_EQ(m.renderQueue(), c.queue);
  }
  // A value outside the enum must leave the material as the last mode, Opaque, set it.
  StandardShaderUtils::ChangeRenderMode(m, static_cast<Mode>(7));
  EXPECT_EQ(m.renderQueue(), 2000);
  EXPECT_FALSE(log.contains("has no"));
}

}  // namespace
}  // namespace vandoly
