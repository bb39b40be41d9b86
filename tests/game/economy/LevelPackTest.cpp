// The level-pack framework on a small loop: the registry of managers, the
// stored flags and indexes, the claim arithmetic, and how pack levels chain,
// restart, open the store or return to the main sequence.
#include <gtest/gtest.h>

#include "engine/core/Instantiate.h"
#include "engine/log/Log.h"
#include "engine/services/PreferenceStore.h"
#include "game/economy/TernarySpecialLevelPackManager.h"
#include "game/economy/UnarySpecialLevelPackManager.h"
#include "tests/game/economy/PackFixture.h"

namespace vandoly {
namespace {

using engine::Preferences;
using Selection = UIStore::LevelPackSelection;

// Builds level packs from content written for one test and checks a pack alone or inside the
// running loop. A test writes the pack's list first, makePack then brings the manager up and steps
// a frame, and playPackLevel and advance drive the game from there. Results are read from the
// manager's fields, the stored preferences, the log and the loaded level. The pack's name prefixes
// its files and stored keys, so two packs with one name share their stored state.
class LevelPackTest : public testing::PackFixture {
 protected:
  // The list must already be written with writePack. `claimed` is just the editor value: an index
  // stored earlier under the same pack name replaces it as the pack comes up.
  TernarySpecialLevelPackManager& makeTernary(const std::string& pack, int claimed = 0, bool toStore = false) {
    return makePack<TernarySpecialLevelPackManager>(pack, [&](TernarySpecialLevelPackManager& p) {
      p.storeSelection = Selection::Dinos;
      p.currentLevelIndexPrefKey = pack + "Current";
      p.claimedLevelIndexPrefKey = pack + "Claimed";
      p.claimedLevelIndex = claimed;
      p.goToStoreOnCompletion = toStore;
    });
  }
};

TEST_F(LevelPackTest, ManagersRegisterOnceEachAndALookupFindsTheFirstLiveOneOfItsSelection) {
  writePack("A", 1);
  writePack("B", 1);
  auto& first = makePack<UnarySpecialLevelPackManager>("A", [](auto& p) { p.storeSelection = Selection::Dog; });
  auto& second = makePack<UnarySpecialLevelPackManager>("B", [](auto& p) { p.storeSelection = Selection::Dog; });
  // Both managers match the selection, so this pins the order: the one registered first wins. A
  // selection that no manager has gives null.
  EXPECT_EQ(SpecialLevelPackManager::getLevelPackManager(Selection::Dog), &first);
  EXPECT_EQ(SpecialLevelPackManager::getLevelPackManager(Selection::Cat), nullptr);

  first.object().setActive(false);
  first.object().setActive(true);  // activated again: still one entry
  EXPECT_EQ(SpecialLevelPackManager::allManagers.size(), 2u);

  engine::destroyImmediate(&first.object());
  EXPECT_EQ(SpecialLevelPackManager::getLevelPackManager(Selection::Dog), &second);
  // Had the destroyed manager kept its entry, the count would now be 3: the dead one, `second` and
  // `third`.
  auto& third = makePack<UnarySpecialLevelPackManager>("A");
  EXPECT_EQ(SpecialLevelPackManager::allManagers.size(), 2u);  // the destroyed one was dropped
  EXPECT_EQ(SpecialLevelPackManager::allManagers.back().get(), &third);
}

TEST_F(LevelPackTest, InitialisationBuildsAPrivateListAndHandsTheModelsToThePack) {
  writePack("A", 3);
  auto& pack = makePack<UnarySpecialLevelPackManager>("A");
  ASSERT_EQ(pack.definitions.size(), 3u);
  ASSERT_NE(pack.levelDefinitionList.get(), nullptr);
  // The list hangs under the pack's own transform, so it is an instance belonging to this pack and
  // not the loaded asset.
  EXPECT_EQ(pack.levelDefinitionList->transform().parent(), &pack.transform());
  // Positions in `definitions` start at 0 while levelIndex starts at 1, so position 2 holds level
  // 3.
  EXPECT_EQ(pack.definitions[2]->levelIndex, 3);
  EXPECT_EQ(model("A")->manager.get(), &pack);
  EXPECT_EQ(pack.exclamationMarkNotificationPrefKey, "AExclamationMark");
  EXPECT_EQ(pack.everShowedExclamationMarkNotificationPrefKey, "AEverShowedExclamationMark");
  EXPECT_EQ(pack.allowShowingInStorePrefKey, "AAllowShowingInStore");
  EXPECT_TRUE(log.contains("SpecialLevelPackManager: Level definitions: 3"));
  EXPECT_TRUE(log.contains("SpecialLevelPackManager: Definitions: 3"));
  // Rewards are asked for by position: three levels give 0 to 2, and 3 is the first that does not
  // exist.
  EXPECT_TRUE(pack.doesRewardExist(2));
  EXPECT_FALSE(pack.doesRewardExist(3));
}

TEST_F(LevelPackTest, TheStoredFlagsWriteOnlyWhatChangesAndAStoredZeroWinsOverTheEditorValue) {
  writePack("A", 1);
  auto& pack = makePack<UnarySpecialLevelPackManager>("A");
  pack.clearExclamationMark();  // a clear mark: nothing written
  EXPECT_FALSE(Preferences::hasKey("AExclamationMark"));
  pack.addExclamationMark();
  // The fallback of -1 tells a missing key from a stored 0, which matters below, where clearing
  // writes 0 and leaves the ever-showed key at 1.
  EXPECT_EQ(Preferences::getInt("AExclamationMark", -1), 1);
  EXPECT_EQ(Preferences::getInt("AEverShowedExclamationMark", -1), 1);
  pack.clearExclamationMark();
  EXPECT_EQ(Preferences::getInt("AExclamationMark", -1), 0);
  EXPECT_EQ(Preferences::getInt("AEverShowedExclamationMark", -1), 1);

  // With the key removed first, the 1 read back can come from no call but the next one.
  Preferences::deleteKey("AAllowShowingInStore");
  pack.markAllowShowingInStore();  // writes every time, even when already allowed
  EXPECT_EQ(Preferences::getInt("AAllowShowingInStore", -1), 1);

  // Stored before the pack is made, because the pack reads the flag while it comes up. The 0 then
  // beats the editor's true.
  Preferences::setInt("BAllowShowingInStore", 0);
  writePack("B", 1);
  auto& stored = makePack<UnarySpecialLevelPackManager>("B", [](auto& p) { p.allowShowingInStore = true; });
  EXPECT_FALSE(stored.allowShowingInStore);
  writePack("C", 1);
  auto& fresh = makePack<UnarySpecialLevelPackManager>("C", [](auto& p) { p.allowShowingInStore = false; });
  EXPECT_FALSE(fresh.allowShowingInStore);  // nothing stored: the editor value
}

TEST_F(LevelPackTest, AClaimAddsThreeAndTakesTheRestWhenAtMostTwoWouldRemain) {
  struct Case {
    int levels, claimed;
    bool unlockRemaining;
    int expected;
  };
  // With 7 levels and 3 claimed, 3 + 3 = 6 leaves one, so the claim takes all 7; with the switch
  // off it stays at 6. With 8 and 0 claimed, five would remain, so the result is 3. The sum is not
  // cut to the level count: 6 of 8 becomes 9, and 9 of 4 becomes 12.
  for (const Case& c : {Case{8, 6, true, 9}, Case{7, 3, true, 7}, Case{8, 0, true, 3}, Case{5, 0, true, 5},
                        Case{7, 3, false, 6}, Case{4, 9, true, 12}}) {
    // The name carries the switch as well, since 7 levels with 3 claimed occurs twice and a shared
    // key would feed the first result into the second case.
    const std::string name =
        "P" + std::to_string(c.levels) + "_" + std::to_string(c.claimed) + (c.unlockRemaining ? "u" : "");
    writePack(name, c.levels);
    auto& pack = makePack<TernarySpecialLevelPackManager>(name, [&](auto& p) {
      p.currentLevelIndexPrefKey = name + "Current";
      p.claimedLevelIndexPrefKey = name + "Claimed";
      p.claimedLevelIndex = c.claimed;
      p.unlockRemainingIfLessThan3Left = c.unlockRemaining;
    });
    pack.addExclamationMark();
    pack.handleClaimReward();
    EXPECT_EQ(pack.claimedLevelIndex, c.expected) << name;
    EXPECT_EQ(Preferences::getInt(name + "Claimed", -1), c.expected) << name;
    EXPECT_FALSE(pack.exclamationMark) << name;
    // The claimed index is a count and the argument a position, so the last level is claimed once
    // the count reaches the number of levels. At 6 of 7, position 6 is still unclaimed.
    EXPECT_TRUE(pack.isRewardClaimed(c.levels - 1) == (c.expected >= c.levels)) << name;
  }
}

TEST_F(LevelPackTest, TernaryIndexesOnlyGrowAndComeBackFromTheStore) {
  writePack("T", 4);
  auto& pack = makeTernary("T");
  pack.setCurrentRewardIndex(2);
  // A lower value is ignored, so replaying an early level cannot take progress back.
  pack.setCurrentRewardIndex(1);
  pack.setClaimedRewardIndex(3);
  pack.setClaimedRewardIndex(0);
  EXPECT_EQ(pack.getCurrentRewardIndex(), 2);
  EXPECT_EQ(pack.getClaimedLevelIndex(), 3);
  EXPECT_TRUE(pack.isRewardAvailable(2));
  EXPECT_FALSE(pack.isRewardAvailable(3));
  // A claimed count of 3 covers positions 0, 1 and 2, so position 3 is the first unclaimed one.
  EXPECT_TRUE(pack.isRewardClaimed(2));
  EXPECT_FALSE(pack.isRewardClaimed(3));
  EXPECT_FALSE(pack.isLastLevel());
  pack.setCurrentRewardIndex(3);
  EXPECT_TRUE(pack.isLastLevel());

  // The setup passes a claimed index of 0 again, so the 3 seen here must come from the stored
  // keys.
  auto& again = makeTernary("T");  // a later run of the same pack
  EXPECT_EQ(again.currentLevelIndex, 3);
  EXPECT_EQ(again.claimedLevelIndex, 3);
}

TEST_F(LevelPackTest, EmptyTernaryKeysAreLoggedAsAssertions) {
  writePack("T", 1);
  // No setup is passed, so both key names stay empty, and each has its own message.
  makePack<TernarySpecialLevelPackManager>("T");
  EXPECT_TRUE(log.contains("Assertion error: currentLevelIndexPrefKey is unset!!"));
  EXPECT_TRUE(log.contains("Assertion error: claimedLevelIndexPrefKey is unset!!"));
}

TEST_F(LevelPackTest, AClaimedNextLevelChainsTheStoreTakesAnUnclaimedOneAndTheLastReturnsToTheMainSequence) {
  GameManager& game = startGameWithPacks(3, 2);
  writePack("T", 4);
  // Three claimed of four levels: positions 0 to 2 can chain and position 3 cannot. The store
  // switch is on so that the last step can show the final level ignoring it.
  auto& pack = makeTernary("T", 3, true);

  playPackLevel(game, pack, 0);
  ASSERT_EQ(loadedName(game), "T1");
  EXPECT_TRUE(game.level->isSpecialLevel);
  EXPECT_EQ(game.level->specialLevelPackName, "T");
  EXPECT_EQ(game.level->specialLevelPackManager.get(), &pack);
  EXPECT_EQ(game.level->levelIndex, 1);

  advance(game);  // level 2 is claimed: it plays at once
  EXPECT_EQ(loadedName(game), "T2");
  EXPECT_EQ(pack.currentLevelIndex, 1);

  game.handleRestartGame(false, false);  // the pack's restart reloads the same pack level
  settle();
  EXPECT_EQ(loadedName(game), "T2");
  EXPECT_TRUE(game.level->isSpecialLevel);

  advance(game);
  EXPECT_EQ(loadedName(game), "T3");
  advance(game);  // level 4 is not claimed: the store opens on the pack
  EXPECT_EQ(loadedName(game), "none");
  auto* store = dynamic_cast<UIStore*>(game.ui.get());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->levelPackSelection, Selection::Dinos);
  // The index has already moved to the fourth level when the store opens, although that level was
  // not played.
  EXPECT_EQ(pack.currentLevelIndex, 3);
  EXPECT_EQ(game.levelIndex, 2);  // pack levels never move the main sequence

  // The claim lifts the count from 3 to 6, which covers position 3, so the last level can be
  // played.
  pack.handleClaimReward();
  playPackLevel(game, pack, 3);
  advance(game);  // the last level goes back to the main sequence, store or not
  EXPECT_EQ(loadedName(game), "L2");
  EXPECT_FALSE(game.level->isSpecialLevel);
  // One past the last position: finishing the level at position 3 of four leaves the index at 4.
  EXPECT_EQ(pack.currentLevelIndex, 4);
}

TEST_F(LevelPackTest, AUnaryLevelUnlocksItsIndexThenReturnsOrOpensTheStore) {
  GameManager& game = startGameWithPacks(3, 3);
  writePack("U", 2);
  auto& pack = makePack<UnarySpecialLevelPackManager>("U", [](auto& p) { p.storeSelection = Selection::Cat; });

  playPackLevel(game, pack, 1);
  ASSERT_EQ(loadedName(game), "U2");
  advance(game);
  // The key ends in the position, so level U2 is stored as 1. The literal must match playedKey
  // letter for letter, spelling included.
  EXPECT_EQ(Preferences::getInt("SepcialAdLevelPlayedU1", 0), 1);
  EXPECT_TRUE(model("U")->wasUnlocked(1));
  // Both levels share one model, so the index alone keeps their unlocks apart.
  EXPECT_FALSE(model("U")->wasUnlocked(0));
  EXPECT_EQ(loadedName(game), "L3");

  pack.goToStoreOnCompletion = true;
  playPackLevel(game, pack, 0);
  advance(game);
  auto* store = dynamic_cast<UIStore*>(game.ui.get());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->levelPackSelection, Selection::Cat);
  EXPECT_TRUE(model("U")->wasUnlocked(0));
}

TEST_F(LevelPackTest, LoadLevelFindsTheDefinitionOfAModelOrLogsTheModel) {
  GameManager& game = startGameWithPacks(2);
  writePack("U", 2);
  auto& pack = makePack<UnarySpecialLevelPackManager>("U");
  pack.loadLevel(*model("U"));  // both hold it: the last one wins
  settle();
  EXPECT_EQ(loadedName(game), "U2");

  // No definition in the pack holds this model, so the search ends without a match and the message
  // names its id.
  SpecialAdProgressionItemModel stranger;
  stranger.id = "Nobody";
  pack.loadLevel(stranger);
  EXPECT_TRUE(log.contains("Critical error: level definition not found for model Nobody"));
}

TEST_F(LevelPackTest, AdvertisingALevelClearsTheMarkAndMarksTheModelShown) {
  writePack("U", 1);
  auto& pack = makePack<UnarySpecialLevelPackManager>("U");
  pack.addExclamationMark();
  // The call receives a model and no position, so the shown mark goes under index 0.
  pack.handleAdvertiseLevel(*model("U"));
  EXPECT_FALSE(pack.exclamationMark);
  EXPECT_EQ(Preferences::getInt("SepcialAdLevelShownU0", 0), 1);  // an indexed model's shown key
  EXPECT_TRUE(model("U")->wasShown());
}

TEST_F(LevelPackTest, ModelKeysTakeTheIndexOnlyWhenIndexedAndNotNegative) {
  SpecialAdProgressionItemModel plain;
  plain.id = "Vip";
  EXPECT_EQ(plain.shownKey(), "SepcialAdLevelShownVip");
  // A model that is not indexed drops the 4 that was passed, so all positions share one key.
  EXPECT_EQ(plain.playedKey(4), "SepcialAdLevelPlayedVip");
  SpecialAdProgressionItemModel indexed;
  indexed.id = "Vip";
  indexed.indexed = true;
  EXPECT_EQ(indexed.shownKey(), "SepcialAdLevelShownVip0");
  EXPECT_EQ(indexed.playedKey(4), "SepcialAdLevelPlayedVip4");
  EXPECT_EQ(indexed.playedKey(-1), "SepcialAdLevelPlayedVip");
  // Without an index the unlock goes under the key with no suffix. wasUnlocked(0) reads the key
  // ending in 0, a separate record, and stays false.
  indexed.markAsUnlocked();
  EXPECT_TRUE(indexed.wasUnlocked());
  EXPECT_FALSE(indexed.wasUnlocked(0));
}

TEST_F(LevelPackTest, ASpecialDefinitionIsSkippedOnlyWithAnUnlockedModelOnceTheMainSequenceLooped) {
  GameManager& game = startGameWithPacks(2, 2);
  SpecialAdProgressionItemModel unlocked;
  unlocked.id = "Played";
  // The id has to be set before this call, because the stored key is built from it.
  unlocked.markAsUnlocked();
  SpecialLevelDefinition& definition = testing::addLive<SpecialLevelDefinition>("Definition");
  definition.skipIfPlayed = true;
  EXPECT_FALSE(definition.shouldLevelBeSkipped());  // no model
  definition.model = &unlocked;
  EXPECT_FALSE(definition.shouldLevelBeSkipped());  // first pass: a claimed level still waits to be played
  // The main list has two levels, so index 3 lies past its end and counts as looped; index 2 was
  // still the first pass.
  game.levelIndex = 3;
  EXPECT_TRUE(definition.shouldLevelBeSkipped());
  definition.skipIfPlayed = false;
  EXPECT_FALSE(definition.shouldLevelBeSkipped());
}

}  // namespace
}  // namespace vandoly
