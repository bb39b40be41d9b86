// The gem needle in the level loop: it moves the index on as it starts and
// leaves once, whichever of reward, close and no thanks asks first.
#include <gtest/gtest.h>

#include "game/economy/RoundCurrencyMultiplier.h"
#include "tests/game/flow/LoopFixture.h"

namespace vandoly {
namespace {

class GemNeedleFlowTest : public testing::LoopFixture {
 protected:
  GemNeedleFlowTest() : game(startGame(10)) {
    needle = makeObject("Needle").addComponent<RoundCurrencyMultiplier>();
    stepFrames(1);
  }
  GameManager& game;
  RoundCurrencyMultiplier* needle = nullptr;
};

TEST_F(GemNeedleFlowTest, ARewardFollowedByItsCloseAdvancesOnce) {
  EXPECT_TRUE(needle->levelIndexIncremented);
  EXPECT_EQ(game.levelIndex, 2);
  needle->lastIndex = 0;
  needle->handleRewardGranted();
  needle->handleRewardClosed();
  stepSeconds(1.7f);  // the count-up ends
  settle();
  ASSERT_TRUE(game.level);
  const engine::Ref<Level> advanced = game.level;
  EXPECT_EQ(advanced->levelIndex, 2);
  stepSeconds(4.0f);  // the close's advance comes due
  EXPECT_TRUE(advanced) << "the level was loaded a second time";
  EXPECT_EQ(game.level, advanced);
  EXPECT_EQ(game.levelIndex, 2);
}

TEST_F(GemNeedleFlowTest, ACloseWithoutRewardThenNoThanksAdvancesOnce) {
  needle->inputEnabled = false;
  needle->handleRewardClosed();
  needle->handleNoThanksClick();
  stepSeconds(0.8f);
  settle();
  ASSERT_TRUE(game.level);
  const engine::Ref<Level> advanced = game.level;
  stepSeconds(4.0f);
  EXPECT_EQ(game.level, advanced);
}

}  // namespace
}  // namespace vandoly
