/*
 * Checks the random source for repeatable sequences, bounds and spread. Two generators with equal
 * seeds are compared through one helper that mixes all kinds of draw, so a draw that consumes a
 * different amount of the stream shifts everything after it. Range and geometry checks use fixed
 * seeds, which makes a failure repeatable.
 */
#include "engine/math/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "tests/support/Near.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

// One of every draw, so that a change to any of them shows.
std::vector<float> drawSequence(Random& random) {
  std::vector<float> out;
  for (int i = 0; i < 5; ++i) {
    out.push_back(random.value());
    out.push_back(random.range(-3.0f, 8.0f));
    out.push_back(static_cast<float>(random.range(0, 1000)));
    const Vec2 disc = random.insideUnitCircle();
    const Vec3 sphere = random.onUnitSphere();
    const Quat turn = random.rotation();
    out.insert(out.end(), {disc.x, disc.y, sphere.x, sphere.z, turn.w, turn.y});
  }
  return out;
}

TEST(Random, SameSeedSameSequence) {
  Random a(42);
  Random b(42);
  EXPECT_EQ(drawSequence(a), drawSequence(b));
  Random c(43);
  EXPECT_NE(drawSequence(c), drawSequence(a));

  // By now a has run through two sequences, so seeding must bring it back to the very start.
  a.seed(42);
  Random fresh(42);
  EXPECT_EQ(drawSequence(a), drawSequence(fresh));
}

TEST(Random, PinnedFirstValue) {
  // The generator's first output for the default seed is 3499211612.
  Random random;
  // The divisor is the largest 32-bit value, so both 0 and 1 can be reached; this draw is about
  // 0.8147.
  EXPECT_FLOAT_EQ(random.value(), static_cast<float>(3499211612.0 / 4294967295.0));
}

TEST(Random, SharedSourceIsReseedable) {
  Random::shared().seed(7);
  Random reference(7);
  EXPECT_EQ(drawSequence(Random::shared()), drawSequence(reference));
}

TEST(Random, RangesStayInBounds) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const float f = random.range(2.0f, 5.0f);
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 5.0f);
    const float swapped = random.range(5.0f, 2.0f);
    ASSERT_GE(swapped, 2.0f);
    ASSERT_LE(swapped, 5.0f);
    const int n = random.range(3, 7);
    ASSERT_GE(n, 3);
    ASSERT_LT(n, 7);
    seen.insert(n);
    const float v = random.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
  }
  // The int range leaves out its upper end, and each of the four remaining values must turn up.
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(random.range(5, 5), 5);
  // An empty or reversed int range gives its first argument, whereas the float form accepts its
  // bounds in either order.
  EXPECT_EQ(random.range(5, 2), 5);
  // The width of this range is 2^32 - 1, which does not fit in an int.
  const int wide = random.range(INT_MIN, INT_MAX);
  EXPECT_LT(wide, INT_MAX);
}

TEST(Random, GeometricDraws) {
  Random random(99);
  Vec3 sum(0.0f);
  const int count = 10000;
  for (int i = 0; i < count; ++i) {
    ASSERT_LE(math::sqrMagnitude(random.insideUnitCircle()), 1.0f);
    ASSERT_LE(math::sqrMagnitude(random.insideUnitSphere()), 1.0f);
    const Vec3 onSphere = random.onUnitSphere();
    ASSERT_NEAR(math::magnitude(onSphere), 1.0f, 1e-5f);
    sum += onSphere;
    const Quat q = random.rotation();
    ASSERT_NEAR(math::dot(q, q), 1.0f, 1e-5f);
  }
  // Spread over the whole sphere: the mean is near the centre.
  EXPECT_LT(math::magnitude(sum / static_cast<float>(count)), 0.03f);
}

}  // namespace
}  // namespace engine
