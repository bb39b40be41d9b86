// The sample VIP ladder of two rewards, played in process over a store that
// is closed and opened again between runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/ContentFiles.h"
#include "engine/content/Resources.h"
#include "engine/services/PreferenceStore.h"
#include "game/economy/RewardManager.h"
#include "game/flow/Level.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using engine::Preferences;

class VIPLadderSampleTest : public engine::testing::WorldTest {
 protected:
  VIPLadderSampleTest() : previousRoot_(engine::ContentFiles::root()) {
    engine::ContentFiles::setRoot(std::filesystem::path(VANDOLY_SOURCE_DIR) / "content");
    Preferences::open(folder.path());
  }
  ~VIPLadderSampleTest() override {
    Preferences::close();
    engine::ContentFiles::setRoot(previousRoot_);
  }

  // A run: the ladder over the sample list, started.
  RewardManager& startRun() {
    engine::SceneObject& holder = makeObject("Rewards");
    holder.setActive(false);
    RewardManager* ladder = holder.addComponent<RewardManager>();
    ladder->levelDefinitionList = engine::Resources::load<LevelDefinitionList>("Levels/VIPRewards");
    holder.setActive(true);
    stepFrames(1);
    return *ladder;
  }
  void reopen() {
    Preferences::close();
    Preferences::open(folder.path());
  }

  std::filesystem::path previousRoot_;
  engine::testing::ServiceTestFolder folder;
};

TEST_F(VIPLadderSampleTest, TwoRunsClaimTheFirstRewardAndWaitForTheSecond) {
  RewardManager& first = startRun();
  ASSERT_EQ(first.rewards.size(), 2u);
  EXPECT_EQ(first.rewards[1]->levelIndex, 2);
  RewardDefinition* crown = first.getCurrentReward();
  ASSERT_NE(crown, nullptr);
  EXPECT_EQ(crown->sprite, "VIPCrown");

  Level& level = dormant<Level>("VIPLevel");
  crown->handleLevelInstanceCreated(level);  // the VIP level is a special level of pack "VIP"
  EXPECT_TRUE(level.isSpecialLevel);
  EXPECT_EQ(level.specialLevelPackName, "VIP");
  EXPECT_EQ(level.levelIndex, 1);
  EXPECT_TRUE(level.willInterceptRestart);

  for (int boost = 0; boost < 6; ++boost) first.handleBoostPercentage(20);  // 120
  EXPECT_TRUE(first.isRewardAvailable());
  EXPECT_EQ(first.handleClaimReward(), crown);

  reopen();
  RewardManager& second = startRun();
  EXPECT_EQ(second.currentRewardIndex, 1);
  EXPECT_FLOAT_EQ(second.currentRewardPercentage, 20.0f);
  EXPECT_TRUE(second.isRewardClaimed(0));
  EXPECT_TRUE(second.isRewardAvailable(0));
  EXPECT_FALSE(second.exclamationMark);
  EXPECT_EQ(second.getCurrentReward(), nullptr);  // the cape waits for main level 13
}

}  // namespace
}  // namespace vandoly
