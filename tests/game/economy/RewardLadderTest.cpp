// The VIP ladder's sums and its stored state across runs.
#include <gtest/gtest.h>

#include <memory>

#include "engine/services/PreferenceStore.h"
#include "game/economy/RewardManager.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Preferences;

// Drives a RewardManager without a game and checks its percentages, index, claims and stored
// values. makeLadder fills the reward list and reads the stored state, each test then changes the
// ladder through its handlers or fields, and results are read back from the ladder and from
// Preferences. The store lives in the fixture's folder: it is opened in the constructor and closed
// before the folder goes, and reopen does the same in the middle of a test to act as a new run.
class RewardLadderTest : public engine::testing::WorldTest {
 protected:
  RewardLadderTest() { Preferences::open(folder.path()); }
  ~RewardLadderTest() override { Preferences::close(); }

  // A ladder of two rewards, the second waiting for main level 12; not started.
  RewardManager& makeLadder() {
    engine::SceneObject& holder = makeObject("Rewards");
    RewardManager* ladder = holder.addComponent<RewardManager>();
    for (int required : {0, 12}) {
      auto* reward = makeObject("Reward", &holder).addComponent<RewardDefinition>();
      reward->requiredLevelIndex = required;
      ladder->rewards.emplace_back(reward);
    }
    // No frame is stepped, so this direct call is what reads the stored state.
    ladder->loadState();
    return *ladder;
  }
  void reopen() {
    Preferences::close();
    Preferences::open(folder.path());
  }

  engine::testing::ServiceTestFolder folder;
};

TEST_F(RewardLadderTest, PercentageSums) {
  const struct {
    float start;
    float delta;
    bool beyond100;
    float previous;
    float current;
    bool mark;
  } cases[] = {
      {70.0f, 20.0f, true, 70.0f, 90.0f, false},
      {90.0f, 20.0f, true, 90.0f, 110.0f, true},   // a boost may pass 100
      {95.0f, 10.0f, false, 95.0f, 100.0f, true},  // a level step never does
  };
  RewardManager& ladder = makeLadder();
  for (const auto& c : cases) {
    ladder.currentRewardPercentage = c.start;
    ladder.exclamationMark = false;
    // The old current value becomes the previous one. From 95, a step of 10 gives 105, which is
    // held at 100 unless beyond100 is set.
    ladder.addPercentage(c.delta, c.beyond100);
    EXPECT_FLOAT_EQ(ladder.previousRewardPercentage, c.previous) << c.start;
    EXPECT_FLOAT_EQ(ladder.currentRewardPercentage, c.current) << c.start;
    EXPECT_EQ(ladder.exclamationMark, c.mark) << c.start;
    EXPECT_FLOAT_EQ(Preferences::getFloat("TSCurrentRewardPrc", -1.0f), c.current) << c.start;
  }
}

TEST_F(RewardLadderTest, ClaimAndDismissKeepWhatLiesAbove100) {
  const struct {
    bool claim;
    float start;
    float after;
    int index;
  } cases[] = {{true, 130.0f, 30.0f, 1}, {false, 120.0f, 20.0f, 1}, {false, 60.0f, 60.0f, 0}};
  for (const auto& c : cases) {
    // Each case starts from an empty store, since makeLadder would otherwise load the index and
    // claim saved by the case before.
    Preferences::deleteAll();
    RewardManager& ladder = makeLadder();
    ladder.currentRewardPercentage = c.start;
    ladder.exclamationMark = true;
    // Claiming at 130 leaves 30 and dismissing at 120 leaves 20, both moving to index 1;
    // dismissing at 60 changes neither value. Only the claim clears the mark.
    if (c.claim) EXPECT_EQ(ladder.handleClaimReward(), ladder.rewards[0].get());
    else ladder.handleDismissReward();
    EXPECT_FLOAT_EQ(ladder.currentRewardPercentage, c.after) << c.start;
    EXPECT_EQ(ladder.currentRewardIndex, c.index) << c.start;
    EXPECT_EQ(Preferences::getInt("TSCurrentRewardIndx", -1), c.index) << c.start;  // saved in every case
    EXPECT_EQ(ladder.isRewardClaimed(0), c.claim) << c.start;
    EXPECT_EQ(ladder.exclamationMark, !c.claim) << c.start;
  }
}

TEST_F(RewardLadderTest, ARewardIsCurrentOnlyAboveItsRequiredLevel) {
  RewardManager& ladder = makeLadder();
  ladder.currentRewardIndex = 1;
  EXPECT_EQ(ladder.getCurrentReward(), nullptr);  // no game: main level 1
  ladder.currentRewardIndex = 2;
  EXPECT_EQ(ladder.getCurrentReward(), nullptr);  // past the ladder
  ladder.currentRewardIndex = 0;
  ladder.currentRewardPercentage = 95.0f;
  // A level step is at least 5 here, as 95 reaches 100, and the second call shows that it stops
  // there.
  ladder.handleLevelAdvanced();
  EXPECT_FLOAT_EQ(ladder.currentRewardPercentage, 100.0f);
  ladder.handleLevelAdvanced();
  EXPECT_FLOAT_EQ(ladder.currentRewardPercentage, 100.0f);
}

TEST_F(RewardLadderTest, TheLadderSurvivesAReopenedStore) {
  EXPECT_EQ(Preferences::getInt("TSCurrentRewardIndx", -1), -1);  // nothing stored: all 0 by default
  RewardManager& first = makeLadder();
  EXPECT_EQ(first.currentRewardIndex, 0);
  EXPECT_FLOAT_EQ(first.currentRewardPercentage, 0.0f);
  first.handleBoostPercentage(60);
  first.handleBoostPercentage(60);  // 120: the first reward is ready
  ASSERT_TRUE(first.exclamationMark);
  // Takes 100 off 120, so 20 is carried to the second reward; the next boost of 30 makes the
  // stored pair 20 and 50.
  first.handleClaimReward();
  first.forceClaimReward(1);  // unflushed: may be lost with the run
  first.handleBoostPercentage(30);

  reopen();
  RewardManager& second = makeLadder();
  EXPECT_EQ(second.currentRewardIndex, 1);
  EXPECT_FLOAT_EQ(second.previousRewardPercentage, 20.0f);
  EXPECT_FLOAT_EQ(second.currentRewardPercentage, 50.0f);
  EXPECT_FALSE(second.exclamationMark);
  EXPECT_TRUE(second.isRewardClaimed(0));
  EXPECT_EQ(Preferences::getInt("ClaimedRewardConfig0", 0), 1);
  EXPECT_EQ(Preferences::getInt("VIPExclamationMark", -1), 0);
}

}  // namespace
}  // namespace vandoly
