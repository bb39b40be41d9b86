/*
 * Pins down the small value types and helpers of the game code, mostly at the points where a
 * reader would expect something else: truncation, inclusive limits, out-of-range enum values,
 * empty text. Most tests are plain calls with expected results. The random helpers draw from one
 * shared generator, which is seeded to make runs repeat, and the tests on components use a world
 * to hold their objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/common/CachedFloat.h"
#include "game/common/CollectionUtils.h"
#include "game/common/Extensions.h"
#include "game/common/FlagsVector3.h"
#include "game/common/IntVec2.h"
#include "game/common/OrientationTransformer.h"
#include "game/common/RandomUtils.h"
#include "game/common/RangedVector3.h"
#include "game/common/SceneObjectPlaceholder.h"
#include "game/common/StringUtils.h"
#include "game/common/VectorUtils.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Vec3;

TEST(IntVec2Test, CreationEqualityHashAndText) {
  // Takes x and z, drops y, and cuts towards zero: -1.7 becomes -1, where rounding down would give
  // -2.
  EXPECT_EQ(IntVec2::create(Vec3(2.9f, 5.0f, -1.7f)), IntVec2(2, -1));
  IntVec2 a(3, 4), b = IntVec2::create(3, 4);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.hashCode(), b.hashCode());
  EXPECT_NE(a, IntVec2(4, 3));
  EXPECT_EQ(a.toString(), "[3,4]");
  // The second component points forward, so a left turn from right ends at up.
  EXPECT_EQ(IntVec2::right.getLeft(), IntVec2::up);
  // The pair (3, 4) lands in z and y, in that order, with x at 0.
  EXPECT_EQ(a.toV3zy(), Vec3(0, 4, 3));
  struct Case {
    IntVec2 dir;
    float yaw;
  };
  // The diagonal (2, 2) has no yaw of its own and gets 0, the same as up.
  for (auto c : {Case{IntVec2::left, -90}, Case{IntVec2::right, 90}, Case{IntVec2::up, 0}, Case{IntVec2::down, 180},
                 Case{IntVec2(2, 2), 0}})
    EXPECT_FLOAT_EQ(c.dir.getRotation(), c.yaw) << c.dir.toString();
}

TEST(RangedFloatTest, GetValueIsNotALerp) {
  RangedFloat r(2, 5);
  // The second number is a factor, not an end point: 2 + 5 * 0.5 = 4.5, where a lerp from 2 to 5
  // would give 3.5.
  EXPECT_FLOAT_EQ(r.getValue(0.5f), 4.5f);
  // The sign picks the number to scale, and the result is positive: 0.5 * 2 = 1 below zero, 0.5 *
  // 5 = 2.5 above.
  EXPECT_FLOAT_EQ(r.getCenteredValue(-0.5f), 1.0f);
  EXPECT_FLOAT_EQ(r.getCenteredValue(0.5f), 2.5f);
  EXPECT_FLOAT_EQ(r.getCenteredValue(0.0f), 0.0f);
  EXPECT_FLOAT_EQ(r.Clamp(7), 5);
  EXPECT_FLOAT_EQ(r.Clamp(1), 2);
  EXPECT_TRUE(r.IsInRange(5));
  EXPECT_FALSE(r.IsInRange(5.01f));
  RangedVector3 v{{0, 1}, {0, 2}, {0, 3}};
  EXPECT_VEC3_NEAR(v.getValue(1), Vec3(1, 2, 3));
  EXPECT_TRUE(v.IsInRange({1, 2, 3}));
  FlagsVector3 flags{true, false, true};
  EXPECT_VEC3_NEAR(flags.strip({4, 5, 6}), Vec3(4, 0, 6));
  // An ignored axis has to be replaced by 0. Multiplying it by 0 would turn infinity into NaN, and
  // the NaN in the next check would survive.
  EXPECT_VEC3_NEAR(flags.strip({1, std::numeric_limits<float>::infinity(), 2}), Vec3(1, 0, 2));
  EXPECT_VEC3_NEAR(flags.strip({1, std::nanf(""), 2}), Vec3(1, 0, 2));
  EXPECT_TRUE(flags.isAnyIgnored());
}

TEST(CachedFloatTest, RecomputesOnlyWhenTheInputChanges) {
  int calls = 0;
  CachedFloat cached([&](float x) {
    ++calls;
    return x * 2;
  });
  EXPECT_FLOAT_EQ(cached.get(3), 6);
  EXPECT_FLOAT_EQ(cached.get(3), 6);
  EXPECT_EQ(calls, 1);
  // Clearing forces a new call even for the input used last, so the count goes from 1 to 2.
  cached.clearCache();
  cached.get(3);
  EXPECT_EQ(calls, 2);
  cached.get(4);
  EXPECT_EQ(calls, 3);
}

TEST(ExtensionsTest, ComparisonsBySign) {
  using S = ArithmeticComparisonSign;
  EXPECT_TRUE(Extensions::evaluate(S::Equal, 0.1f + 0.2f, 0.3f));
  EXPECT_TRUE(Extensions::evaluate(S::Equal, 3, 3));
  EXPECT_TRUE(Extensions::evaluate(S::GreaterThan, 4, 3));
  EXPECT_FALSE(Extensions::evaluate(S::GreaterThan, 3, 3));
  EXPECT_TRUE(Extensions::evaluate(S::GreaterThanOrEqual, 3, 3));
  EXPECT_TRUE(Extensions::evaluate(S::LessThan, 2.0f, 3.0f));
  EXPECT_TRUE(Extensions::evaluate(S::LessThanOrEqual, 3, 3));
  // A sign outside the enum gives false, even for equal operands.
  EXPECT_FALSE(Extensions::evaluate(static_cast<S>(9), 3, 3));
}

TEST(StringUtilsTest, NicifyVariableName) {
  struct Case {
    const char* in;
    const char* out;
  };
  // A leading k goes only before a capital, so kMaxCount loses it and kitten does not. Underscores
  // become spaces without capitalising the next word, m_ is dropped without capitalising what
  // follows, and a run of capitals is split letter by letter.
  for (auto c : {Case{"levelIndex", "Level Index"}, Case{"kMaxCount", "Max Count"}, Case{"m_speed", "speed"},
                 Case{"snake_case_name", "Snake case name"}, Case{"x", "X"}, Case{"k", "K"}, Case{"", ""},
                 Case{"kitten", "Kitten"}, Case{"URLPath", "U R L Path"}})
    EXPECT_EQ(StringUtils::NicifyVariableName(c.in), c.out) << c.in;
}

TEST(RandomUtilsTest, TossesAndRangesAreRepeatableBySeed) {
  for (int i = 0; i < 20; ++i) EXPECT_TRUE(RandomUtils::dieToss(1));
  RandomUtils::generator().seed(7);
  std::vector<int> first;
  for (int i = 0; i < 10; ++i) first.push_back(RandomUtils::getRange(0, 100));
  // The same seed again, so the IntVec2 overload has to draw exactly the numbers the two-argument
  // one drew.
  RandomUtils::generator().seed(7);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(RandomUtils::getRange(IntVec2(0, 100)), first[static_cast<size_t>(i)]);
  for (int v : first) {
    // The upper end is excluded: 100 must not come up.
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 100);
  }
  std::vector<int> one{42};
  EXPECT_EQ(CollectionUtils::random(one), 42);
  // Zeros are trimmed only behind a decimal point, and a point left bare goes too; the zero of 120
  // stays.
  EXPECT_EQ(CollectionUtils::NormalizeDecimal("2.500"), "2.5");
  EXPECT_EQ(CollectionUtils::NormalizeDecimal("3.000"), "3");
  EXPECT_EQ(CollectionUtils::NormalizeDecimal("120"), "120");
}

TEST(VectorUtilsTest, PerAxisHelpers) {
  // Axes in use become 0 and unused ones 1, whatever the length: the 2 in y gives 0.
  EXPECT_VEC3_NEAR(VectorUtils::getInvertedDirection({0, 2, 0}), Vec3(1, 0, 1));
  EXPECT_VEC3_NEAR(VectorUtils::getVectorForAxis(engine::Axis::Y), Vec3(0, 1, 0));
  EXPECT_FLOAT_EQ(VectorUtils::getValueForAxis({1, 2, 3}, engine::Axis::Z), 3);
  EXPECT_FLOAT_EQ(VectorUtils::getValueForAxis({1, 2, 3}, static_cast<engine::Axis>(7)), 0);
}

class SharedBasesTest : public engine::testing::WorldTest {};

TEST_F(SharedBasesTest, IdentityTransformerAndAffinity) {
  auto& o = makeObject("straight");
  auto* t = o.addComponent<IdentitiyOrientationTransformer>();
  EXPECT_VEC3_NEAR(t->transformPosition({3, 1, 7}), Vec3(3, 1, 7));
  // Distance along a straight path is simply z; the offsets in x and y don't count.
  EXPECT_FLOAT_EQ(t->getDistance({3, 1, 7}), 7);
  EXPECT_VEC3_NEAR(t->getPositionAtDistance(7), Vec3(0, 0, 7));
  EXPECT_TRUE(t->isWithinAffinity({1.99f, 0, 0}));
  // The limit is exclusive: 1.99 is inside, 2 is not.
  EXPECT_FALSE(t->isWithinAffinity({2, 0, 0}));
}

struct CountingListener : PlaceholderRefreshListener {
  int refreshed = 0;
  void OnPlaceholderRefreshed() override { ++refreshed; }
};

TEST_F(SharedBasesTest, PlaceholderTellsALateListenerAtOnce) {
  auto& holder = makeObject("holder");
  auto& real = makeObject("real");
  auto* placeholder = holder.addComponent<SceneObjectPlaceholder>();
  placeholder->target = &real;
  CountingListener listener;
  // The target is already set, so the call comes during registration; a listener that registers
  // late would otherwise wait for a refresh that has passed.
  placeholder->registerListener(listener);
  EXPECT_EQ(listener.refreshed, 1);
  EXPECT_EQ(placeholder->get<engine::Transform>(), &real.transform());
  // The lookup goes to the target and not to the holder, which does have this component.
  EXPECT_EQ(placeholder->get<SceneObjectPlaceholder>(), nullptr);
}

}  // namespace
}  // namespace vandoly

namespace vandoly {
namespace {

// Small accented letters from à to þ sit 0x20 above their capitals, but ÷ lies in the same range,
// and the same shift would turn it into ×. It has to be left out, as do characters beyond Latin-1.
TEST(StringUtilsTest, UpperCaseCoversAccentedLatinLettersAndLeavesTheRest) {
  struct Case {
    std::string in, out;
  };
  // ÿ's capital lies outside Latin-1, so it stays.
  for (const Case& c : {Case{"Réessayer !", "RÉESSAYER !"}, Case{"ça, àÿ", "ÇA, Àÿ"}, Case{"3 ÷ 4", "3 ÷ 4"},
                        Case{"日本", "日本"}, Case{"", ""}}) {
    // The conversion works in place, so it needs a copy of the constant case.
    std::string s = c.in;
    StringUtils::toUpperCase(s);
    EXPECT_EQ(s, c.out) << c.in;
  }
}

}  // namespace
}  // namespace vandoly
