/*
 * Checks a set of layers kept as one bit per layer in an int, built from single layers and
 * combined with set operators.
 */
#include "engine/math/LayerMask.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

TEST(LayerMask, MembershipByLayer) {
  const LayerMask mask = LayerMask::only(3) | LayerMask::only(8);
  EXPECT_EQ(mask.value, (1 << 3) | (1 << 8));
  EXPECT_TRUE(mask.contains(3));
  EXPECT_TRUE(mask.contains(8));
  EXPECT_FALSE(mask.contains(4));
  EXPECT_EQ(mask.without(3), LayerMask::only(8));
  EXPECT_EQ(LayerMask::nothing().with(3).with(8), mask);
  EXPECT_EQ(mask & LayerMask::only(8), LayerMask::only(8));
}

TEST(LayerMask, EverythingAllExceptAndTheTopLayer) {
  const LayerMask mask = LayerMask::allExcept(2);
  EXPECT_FALSE(mask.contains(2));
  for (int layer : {0, 1, 3, 30, 31}) EXPECT_TRUE(mask.contains(layer)) << layer;
  EXPECT_EQ(mask, ~LayerMask::only(2));
  EXPECT_EQ(LayerMask::everything().value, -1);
  // Layer 31 is the sign bit, so the mask is negative and membership cannot be tested as "greater
  // than zero".
  EXPECT_EQ(LayerMask::only(31).value, INT_MIN);
  EXPECT_TRUE(LayerMask(INT_MIN).contains(31));
}

TEST(LayerMask, LayersOutsideTheRangeAreNeverMembers) {
  // Shifting an int by a negative count or by 32 and more is undefined, so the range has to be
  // settled before the shift.
  for (int layer : {-1, 32, 1000, INT_MIN}) {
    EXPECT_FALSE(LayerMask::everything().contains(layer)) << layer;
    EXPECT_EQ(LayerMask::only(layer), LayerMask::nothing()) << layer;
    EXPECT_EQ(LayerMask::allExcept(layer), LayerMask::everything()) << layer;
  }
}

}  // namespace
}  // namespace engine
