// The sample game scene's two packs, in process: the ternary dinosaur pack's
// claimed levels chain and its last one returns to the main sequence; the
// unary VIP pack's level unlocks its index. After the game scene is loaded
// again the lookups find the new managers.
#include <gtest/gtest.h>

#include "engine/content/SceneLoader.h"
#include "engine/log/Log.h"
#include "engine/services/PreferenceStore.h"
#include "game/economy/DinosLevelPackManager.h"
#include "game/economy/VIPLevelPackManager.h"
#include "tests/engine/services/ServiceTestFolder.h"
#include "tests/game/flow/AppRun.h"

namespace vandoly {
namespace {

using Selection = UIStore::LevelPackSelection;

// Runs the sample app in process up to its start screen, jumps into pack levels with
// transitionToNextLevel and then advances, reading the loaded object's name and the stored
// indexes. The member order matters: the run needs the data folder's path and the game reference
// comes from the run, so each is built before what uses it. Console output is a global switch, so
// the destructor turns it back on for later tests.
class SamplePacks : public ::testing::Test {
 protected:
  SamplePacks() { engine::Log::setConsoleOutput(false); }
  ~SamplePacks() override { engine::Log::setConsoleOutput(true); }

  void settle() { run.world.stepSeconds(2.0f); }
  std::string loaded() const { return game.level ? game.level->object().name() : "none"; }
  void advance() {
    game.handleAdvanceLevel(true, true, true, true);
    settle();
  }

  engine::LogCapture log;
  engine::testing::ServiceTestFolder data;
  testing::AppRun run{data.path(), "{}", 0.0f};
  GameManager& game = run.untilStartScreen();
};

TEST_F(SamplePacks, ClaimedDinosaurLevelsChainAndTheLastReturnsToTheMainSequence) {
  DinosLevelPackManager* dinos = DinosLevelPackManager::Instance.get();
  ASSERT_NE(dinos, nullptr);
  ASSERT_EQ(SpecialLevelPackManager::getLevelPackManager(Selection::Dinos), dinos);
  ASSERT_EQ(dinos->definitions.size(), 4u);
  dinos->handleClaimReward();
  EXPECT_EQ(dinos->claimedLevelIndex, 4);  // one level would have remained: the claim takes it too
  EXPECT_EQ(engine::Preferences::getInt("DinosClaimedLevelIndex", 0), 4);

  // Entry 1 is the second level, PackLevel02. The claim reached 4, so each advance finds the next
  // level claimed until PackLevel04, the last entry, is won.
  game.transitionToNextLevel(true, true, dinos->definitions[1].get());
  settle();
  ASSERT_EQ(loaded(), "PackLevel02(Clone)");
  EXPECT_EQ(game.level->specialLevelPackName, "Dinos");
  advance();
  EXPECT_EQ(loaded(), "PackLevel03(Clone)");
  advance();
  EXPECT_EQ(loaded(), "PackLevel04(Clone)");
  advance();  // the last pack level
  EXPECT_EQ(loaded(), "Level01(Clone)");
  EXPECT_FALSE(game.level->isSpecialLevel);
  EXPECT_EQ(dinos->currentLevelIndex, 4);
  EXPECT_EQ(engine::Preferences::getInt("DinosCurrentLevelIndex", 0), 4);
}

TEST_F(SamplePacks, AVipPackLevelUnlocksItsIndexAndReturnsToTheMainSequence) {
  VIPLevelPackManager* vip = VIPLevelPackManager::Instance.get();
  ASSERT_NE(vip, nullptr);
  EXPECT_FALSE(vip->allowShowingInStore);
  game.transitionToNextLevel(true, true, vip->definitions[2].get());
  settle();
  ASSERT_EQ(loaded(), "PackLevel03(Clone)");
  // Unlike the dinosaur pack, this one does not chain: a single advance leads to Level01 although
  // definitions[3] follows.
  advance();
  // The key ends in the index of the level, and its spelling must match what the pack stores.
  EXPECT_EQ(engine::Preferences::getInt("SepcialAdLevelPlayedVipPack2", 0), 1);
  EXPECT_EQ(loaded(), "Level01(Clone)");
}

TEST_F(SamplePacks, AfterTheGameSceneIsLoadedAgainTheLookupsFindTheNewManagers) {
  engine::Ref<SpecialLevelPackManager> oldVip = SpecialLevelPackManager::getLevelPackManager(Selection::VIP);
  ASSERT_TRUE(oldVip);
  engine::SceneLoader::loadScene("Game");
  settle();
  // The Ref turns false once its manager is destroyed with the old scene, so a kept one cannot
  // lead to a dead object.
  EXPECT_FALSE(oldVip);
  SpecialLevelPackManager* vip = SpecialLevelPackManager::getLevelPackManager(Selection::VIP);
  SpecialLevelPackManager* dinos = SpecialLevelPackManager::getLevelPackManager(Selection::Dinos);
  ASSERT_NE(vip, nullptr);
  ASSERT_NE(dinos, nullptr);
  EXPECT_EQ(vip, VIPLevelPackManager::Instance.get());
  EXPECT_EQ(dinos, DinosLevelPackManager::Instance.get());
  EXPECT_EQ(vip->definitions.size(), 4u);
  // The old managers have left the list; with them it would hold four.
  EXPECT_EQ(SpecialLevelPackManager::allManagers.size(), 2u);
}

}  // namespace
}  // namespace vandoly
