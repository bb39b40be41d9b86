// The slots of the gem bar and the gem needle, and what a granted bar reward credits.
#include <gtest/gtest.h>

#include "game/economy/CurrencyManager.h"
#include "game/economy/CurrencyMultiplier.h"
#include "game/economy/RoundCurrencyMultiplier.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

class GemMultiplierTest : public engine::testing::WorldTest {};

// Slot 0 covers -55 to 55 with both ends included. Slots 1 to 3 follow to the right and 4 to 6 to
// the left, with the factor falling from 4 to 2 on either side: 126 gives slot 2 and -130 slot 5,
// both with factor 3.
TEST_F(GemMultiplierTest, BarSlotsByMarkerPosition) {
  CurrencyMultiplier& bar = *makeObject("Bar").addComponent<CurrencyMultiplier>();
  const struct {
    float x;
    int slot;
    int factor;
  } cases[] = {{0.0f, 0, 5},   {55.0f, 0, 5},   {-55.0f, 0, 5},  {55.01f, 1, 4}, {125.0f, 1, 4},
               {126.0f, 2, 3}, {180.0f, 2, 3},  {181.0f, 3, 2},  {-56.0f, 4, 4}, {-130.0f, 5, 3},
               {-181.0f, 6, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(bar.slotForPosition(c.x), c.slot) << c.x;
    EXPECT_EQ(CurrencyMultiplier::factorForSlot(c.slot), c.factor) << c.x;
  }
  // A slot beyond the last one multiplies by 1, so the base amount is unchanged.
  EXPECT_EQ(CurrencyMultiplier::factorForSlot(7), 1);
}

TEST_F(GemMultiplierTest, NeedleSlotsFoldBothSidesAndTheSwingEndIsTheLastSlot) {
  RoundCurrencyMultiplier& needle = *makeObject("Needle").addComponent<RoundCurrencyMultiplier>();
  EXPECT_EQ(needle.indexForAngle(40.0f), 0);  // no slots: always the first
  // Each value is the upper end of a slot. Angles above 180 are folded first: 320 becomes 40,
  // which lies between 35 and 55 and gives slot 2, while 285 becomes 75, the swing's end, and
  // stays in slot 3.
  needle.rotationPoints = {15.0f, 35.0f, 55.0f, 75.0f};
  const struct {
    float z;
    int slot;
    float factor;
  } cases[] = {{10.0f, 0, 5.0f}, {350.0f, 0, 5.0f}, {20.0f, 1, 4.0f}, {320.0f, 2, 3.0f},
               {70.0f, 3, 2.0f}, {75.0f, 3, 2.0f},  {285.0f, 3, 2.0f}};
  for (const auto& c : cases) {
    EXPECT_EQ(needle.indexForAngle(c.z), c.slot) << c.z;
    EXPECT_FLOAT_EQ(RoundCurrencyMultiplier::getMultiplierForIndex(c.slot), c.factor) << c.z;
  }
  EXPECT_FLOAT_EQ(RoundCurrencyMultiplier::getMultiplierForIndex(-1), 1.0f);
  // Half of the last point: 75 x 0.5 = 37.5.
  EXPECT_FLOAT_EQ(needle.getRotationForProgress(0.5f).z, 37.5f);
}

TEST_F(GemMultiplierTest, AGrantedRewardCreditsFactorTimesBaseOnce) {
  CurrencyManager& wallet = *makeObject("Wallet").addComponent<CurrencyManager>();
  // A static pointer, so it is cleared at the end of the test; it would otherwise outlive the
  // wallet it points to.
  CurrencyManager::Instance = &wallet;
  const struct {
    int slot;
    int gems;
  } cases[] = {{0, 250}, {3, 100}};
  for (const auto& c : cases) {
    CurrencyMultiplier& bar = *makeObject("Bar").addComponent<CurrencyMultiplier>();
    const int before = wallet.count;
    bar.currentMulitplierIndex = c.slot;
    bar.handleRewardGranted();
    bar.advance(999, 2.0f);  // a second advance does nothing
    EXPECT_TRUE(bar.advanced);
    EXPECT_EQ(wallet.count - before, c.gems) << c.slot;
  }
  RoundCurrencyMultiplier& needle = *makeObject("Needle").addComponent<RoundCurrencyMultiplier>();
  const int before = wallet.count;
  needle.lastIndex = 0;
  needle.handleRewardGranted();
  // The needle's base is 75 gems, and index 0 has factor 5: 5 x 75 = 375.
  EXPECT_EQ(wallet.count - before, 375);
  CurrencyManager::Instance = nullptr;
}

}  // namespace
}  // namespace vandoly
