/*
 * Checks how a gradient stores its keys and blends between them, with colour keys and alpha keys
 * given as two separate lists. The fixture gives each test a new Gradient; the test sets keys, in
 * one case the mode too, and compares evaluate with expected colours, mostly through one shared
 * helper.
 */
#include "engine/math/Gradient.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "tests/support/Near.h"

namespace engine {
namespace {

struct Sample {
  float t;
  Color expected;
};

class GradientTest : public ::testing::Test {
 protected:
  void expectSamples(const std::vector<Sample>& samples) const {
    for (const Sample& s : samples) EXPECT_EQ(gradient.evaluate(s.t), s.expected) << "t " << s.t;
  }
  Gradient gradient;
};

TEST_F(GradientTest, DefaultsToOpaqueWhite) {
  expectSamples({{0, Color::white}, {0.5f, Color::white}, {1, Color::white}});
}

TEST_F(GradientTest, BlendsColourAndAlphaSeparately) {
  // Alpha falls from 1 to 0 by t 0.5, so t 0.25 is half way through alpha but only a quarter
  // through colour.
  gradient.setKeys({{Color::red, 0}, {Color::blue, 1}}, {{1, 0}, {0, 0.5f}});
  expectSamples({
      {0, Color(1, 0, 0, 1)},
      {0.25f, Color(0.75f, 0, 0.25f, 0.5f)},
      {0.5f, Color(0.5f, 0, 0.5f, 0)},
      {1, Color(0, 0, 1, 0)},  // alpha holds its last key
      {-3, Color(1, 0, 0, 1)},  // t is clamped
      {7, Color(0, 0, 1, 0)},
  });
}

TEST_F(GradientTest, HoldsTheEndKeysOutsideTheirSpan) {
  gradient.setKeys({{Color::green, 0.2f}, {Color::black, 0.8f}}, {{1, 0}});
  expectSamples({{0, Color::green}, {0.2f, Color::green}, {0.5f, Color(0, 0.5f, 0)},
                 {0.8f, Color::black}, {1, Color::black}});
}

TEST_F(GradientTest, SortsKeysGivenOutOfOrder) {
  gradient.setKeys({{Color::white, 1}, {Color::black, 0}, {Color::red, 0.5f}}, {{1, 0}});
  EXPECT_EQ(gradient.colorKeys().front().time, 0);
  EXPECT_EQ(gradient.colorKeys().back().time, 1);
  expectSamples({{0.25f, Color(0.5f, 0, 0)}, {0.75f, Color(1, 0.5f, 0.5f)}});
}

TEST_F(GradientTest, FixedModeHoldsEachKeyUpToItsTime) {
  // The first key whose time is not below t counts: 0.5 still gives red, 0.51 gives blue. Alpha at
  // 0.3 already comes from the key at 0.7, and 0.8 holds that last key.
  gradient.setKeys({{Color::red, 0.5f}, {Color::blue, 1}}, {{1, 0}, {0.5f, 0.7f}});
  gradient.mode = GradientMode::Fixed;
  expectSamples({
      {0.3f, Color(1, 0, 0, 0.5f)},
      {0.5f, Color(1, 0, 0, 0.5f)},
      {0.51f, Color(0, 0, 1, 0.5f)},
      {0.8f, Color(0, 0, 1, 0.5f)},
  });
}

TEST_F(GradientTest, FromAColourToTransparentBlack) {
  // The wetness look: black and clear at 0, a material colour at 1.
  const Color inner(0.2f, 0.6f, 1.0f);
  gradient.setKeys({{Color::black, 0}, {inner, 1}}, {{0, 0}, {1, 1}});
  EXPECT_EQ(gradient.evaluate(0.5f), Color(0.1f, 0.3f, 0.5f, 0.5f));
}

TEST_F(GradientTest, RejectsTooManyOrNoKeysAndKeepsTheOldOnes) {
  gradient.setKeys({{Color::red, 0}}, {{1, 0}});
  const std::vector<GradientColorKey> nine(9, GradientColorKey{Color::blue, 0.5f});
  try {
    gradient.setKeys(nine, {{1, 0}});
    FAIL() << "nine colour keys were accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Gradient: 9 colour keys, at most 8 are allowed");
  }
  // The colour list is valid here and only alpha is empty, so blue must not be stored before both
  // lists are checked.
  EXPECT_THROW(gradient.setKeys({{Color::blue, 0}}, {}), std::invalid_argument);
  EXPECT_EQ(gradient.evaluate(0.5f), Color::red);
  // Eight is the limit itself, and the shared time makes spans of zero width.
  gradient.setKeys(std::vector<GradientColorKey>(8, GradientColorKey{Color::blue, 0.5f}), {{1, 0}});
  EXPECT_EQ(gradient.evaluate(0.5f), Color::blue);
}

}  // namespace
}  // namespace engine
