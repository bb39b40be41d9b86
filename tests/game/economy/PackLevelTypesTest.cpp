// The concrete packs and what changes them from a level: the main-sequence
// levels that advertise a ternary pack, the dinosaur fight and its first
// level, the love-poses lists, and the small level components.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/services/PreferenceStore.h"
#include "game/economy/BikiniGirl.h"
#include "game/economy/CoupleDancingLevelPackManager.h"
#include "game/economy/DinosLevelPackManager.h"
#include "game/economy/LovePosesLevelPackManager.h"
#include "game/economy/PoleDancingLevelPackManager.h"
#include "game/economy/SetTernarySpecialLevelRewardIndex.h"
#include "game/economy/ShowLevelPackInStore.h"
#include "game/economy/UnarySpecialLevelPackManager.h"
#include "tests/game/economy/PackFixture.h"

namespace vandoly {
namespace {

using engine::Preferences;
using Selection = UIStore::LevelPackSelection;
using Advert = SpecialLevelAdUI::SpecialLevelAd;

// Plays levels that change a pack from outside or inside it, and runs the small components that
// act on packs by themselves. A pack is written and made live, a level type is put into the main
// or pack list, and advance finishes it as after a win. The outcome shows in the pack's indexes
// and marks and in the screen the game ends on: the advert, the store or the next level.
class PackLevelTypesTest : public testing::PackFixture {
 protected:
  // Writes the four-level list itself, so callers need no writePack. `current` holds as the
  // starting index while nothing is stored under the pack's name.
  template <typename T>
  T& makeTernary(const std::string& pack, Selection selection = Selection::Story, int current = 0) {
    writePack(pack, 4);
    return makePack<T>(pack, [&](T& p) {
      p.storeSelection = selection;
      p.currentLevelIndexPrefKey = pack + "Current";
      p.claimedLevelIndexPrefKey = pack + "Claimed";
      p.currentLevelIndex = current;
    });
  }
  // Main list L1, then a level of type `rootType` with `fields`, then L3.
  GameManager& startWithSecondLevel(const std::string& rootType, const std::string& fields) {
    // The list goes first, so that the file written next stands as its second level. That is also
    // why startWrittenGame is used: startGameWithPacks would write the list again.
    writeList(3);
    // `fields` is pasted directly after the runner field, so it must be empty or begin with a
    // comma.
    content.write("Levels/L2.json",
                  R"({"components": [{"type": ")" + rootType + R"(", "fields": {"runner": false)" + fields + "}}]}");
    // The stored index counts from 1, so 2 opens the game on the level just written.
    return startWrittenGame(2);
  }
  // Null when another screen or none is up, which the tests read as no advert.
  SpecialLevelAdUI* advert(const GameManager& game) const { return dynamic_cast<SpecialLevelAdUI*>(game.ui.get()); }
};

TEST_F(PackLevelTypesTest, ACoupleDancingLevelClaimsUpToItsNumberAdvertisesThePackAndIsThenSkipped) {
  // The pack has to be live before the game starts, because the level already marks it while
  // coming in.
  auto& pack = makeTernary<CoupleDancingLevelPackManager>("Couple");
  pack.allowShowingInStore = false;
  GameManager& game = startWithSecondLevel("CoupleDancingLevel", R"(, "levelNumberInLevelPack": 2)");
  ASSERT_EQ(loadedName(game), "L2");
  EXPECT_TRUE(pack.allowShowingInStore);  // marked as the level came in

  advance(game);
  // The level's number in the pack is 2, and finishing it lifts both indexes from 0 to 2, so the
  // pack's first two levels count as claimed.
  EXPECT_EQ(pack.currentLevelIndex, 2);
  EXPECT_EQ(pack.claimedLevelIndex, 2);
  EXPECT_TRUE(pack.exclamationMark);
  EXPECT_EQ(Preferences::getInt("CoupleClaimed", 0), 2);
  EXPECT_EQ(Preferences::getInt("CoupleExclamationMark", 0), 1);
  ASSERT_NE(advert(game), nullptr);
  EXPECT_EQ(advert(game)->specialLevelAd, Advert::CoupleDancing);
  // The main sequence has already moved on to 3 while the advert is showing.
  EXPECT_EQ(game.levelIndex, 3);

  game.levelIndex = 2;  // back at the level: the pack was reached that far
  // No definition is passed, so the game picks from the main list at index 2. The pack's index has
  // reached the level's number, 2, so the level is passed over for L3.
  game.transitionToNextLevel(true, true);
  settle();
  EXPECT_EQ(loadedName(game), "L3");
}

TEST_F(PackLevelTypesTest, InsideItsPackTheAdvertisingLevelChainsLikeEveryPackLevel) {
  auto& pack = makeTernary<CoupleDancingLevelPackManager>("Couple");
  // Written after makeTernary, which puts a plain level in the same file.
  content.write("Levels/Couple1.json",
                R"({"components": [{"type": "CoupleDancingLevel", "fields": {"runner": false}}]})");
  pack.initialize();
  GameManager& game = startGameWithPacks(2);
  // Raises the claimed count from 0 to at least 3. Without it the second level would be unclaimed
  // and could not follow the first.
  pack.handleClaimReward();
  playPackLevel(game, pack, 0);
  ASSERT_EQ(loadedName(game), "Couple1");
  advance(game);
  EXPECT_EQ(loadedName(game), "Couple2");
  EXPECT_EQ(advert(game), nullptr);
}

TEST_F(PackLevelTypesTest, APoleDancingLevelAdvertisesItsPackUntilThePackIsPastItsFourthLevel) {
  // These are the two sides of the limit: index 3 is the fourth level and still gets the advert,
  // index 4 is past it and goes straight on to L3. The number in the pack's name keeps the stored
  // keys of the two rounds apart.
  for (int current : {3, 4}) {
    auto& pack = makeTernary<PoleDancingLevelPackManager>("Pole" + std::to_string(current), Selection::Story, current);
    GameManager& game = startWithSecondLevel("PoleDancingLevel", "");
    ASSERT_EQ(loadedName(game), "L2");
    advance(game);
    if (current == 3) {
      EXPECT_TRUE(pack.exclamationMark);
      ASSERT_NE(advert(game), nullptr);
      EXPECT_EQ(advert(game)->specialLevelAd, Advert::PoleDancing);
    } else {
      EXPECT_FALSE(pack.exclamationMark);
      EXPECT_EQ(loadedName(game), "L3");
    }
    // Unlike the couple level, this one leaves both indexes alone and just adds the mark and the
    // advert.
    EXPECT_EQ(pack.currentLevelIndex, current);
    EXPECT_EQ(pack.claimedLevelIndex, 0);
    // Both go before the next round, or two games and two managers with the same selection would
    // be live together.
    engine::destroyImmediate(&game.object());
    engine::destroyImmediate(&pack.object());
    stepFrames(2);
  }
}

TEST_F(PackLevelTypesTest, ADinosaurFightFromTheMainListNamesItsPairAndRestartsItselfWithoutAnAdvert) {
  writeList(3);
  content.write("Levels/Fight.json", R"({"components": [{"type": "Level"}, {"type": "DinoFightLevel"}]})");
  // Replaces the main list from writeList with a single fight definition. The pair is named on the
  // definition and not in the level file, so the level can only get it from there.
  content.write("Levels/List.json", R"({"components": [{"type": "LevelDefinitionList"}], "children": [
      {"name": "D1", "components": [{"type": "DinoFightLevelDefinition", "fields": {"levelTemplatePath": "Levels/Fight",
       "animals": "TRexVsPteranodon"}}]}]})");
  GameManager& game = startWrittenGame();
  ASSERT_EQ(loadedName(game), "Fight");
  EXPECT_EQ(game.level->object().getComponent<DinoFightLevel>()->animals,
            DinoFightLevel::FightDinoAnimalPair::TRexVsPteranodon);
  // Both loads have the same name, so the old level is kept to show that the restart made a new
  // instance.
  engine::Ref<Level> first = game.level;
  game.handleRestartGame(false, false);
  settle();
  EXPECT_EQ(loadedName(game), "Fight");
  EXPECT_NE(game.level.get(), first.get());
  EXPECT_FALSE(game.level->isSpecialLevel);
}

TEST_F(PackLevelTypesTest, TheFirstDinosaurLevelIsAPackLevelThatEndsInTheDinosaurStore) {
  GameManager& game = startGameWithPacks(2, 2);
  auto& pack = makeTernary<DinosLevelPackManager>("Dinos", Selection::Dinos);
  // With no definition set, the call logs the pack's name and loads nothing, so it can be made
  // again once the definition is there.
  pack.loadFirstDinoLevel();  // no definition yet
  EXPECT_EQ(log.count("DinosLevelPackManager on \"Dinos\": the first dinosaur level needs a definition"), 1);

  content.write("Levels/Fight.json", R"({"components": [{"type": "Level"}, {"type": "DinoFightLevel"}]})");
  // This definition stands alone in the scene and is not one of the pack's four, so the pack
  // reaches it through dinoLevelDefinition.
  auto& definition = testing::addLive<DinoFightLevelDefinition>("FirstFight", [&](DinoFightLevelDefinition& d) {
    d.levelTemplatePath = "Levels/Fight";
    d.model = model("Dinos");
  });
  pack.dinoLevelDefinition = &definition;
  pack.loadFirstDinoLevel();
  settle();
  ASSERT_EQ(loadedName(game), "Fight");
  EXPECT_TRUE(game.level->isSpecialLevel);
  // The level is tied to the pack although it is not in the pack's list, and the restart below
  // keeps it a pack level.
  EXPECT_EQ(game.level->specialLevelPackManager.get(), &pack);
  EXPECT_EQ(model("Dinos")->manager.get(), &pack);

  game.handleRestartGame(false, false);
  settle();
  EXPECT_EQ(loadedName(game), "Fight");
  EXPECT_TRUE(game.level->isSpecialLevel);

  advance(game);
  // Asked without an index, this reads the key with no suffix, apart from the unlocks stored by
  // position for the pack's own levels.
  EXPECT_TRUE(model("Dinos")->wasUnlocked());
  EXPECT_TRUE(pack.exclamationMark);
  EXPECT_TRUE(pack.allowShowingInStore);
  auto* store = dynamic_cast<UIStore*>(game.ui.get());
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->levelPackSelection, Selection::Dinos);
  // The main sequence still stands at 2, where it was stored before the fight.
  EXPECT_EQ(game.levelIndex, 2);
}

TEST_F(PackLevelTypesTest, TheLovePosesSwitchesMoveThePackBetweenItsListsOnce) {
  writePack("Regular", 4);
  writePack("Mild", 2);
  auto& pack = makeTernary<LovePosesLevelPackManager>("LovePoses");
  // The two lists differ in length, four levels against two, so the number of definitions tells
  // which one is in use.
  pack.regularLevelDefinitionList = engine::Resources::load<LevelDefinitionList>("Levels/Regular");
  pack.mildAlternateLevelDefinitionList = engine::Resources::load<LevelDefinitionList>("Levels/Mild");
  EXPECT_FALSE(LovePosesLevelPackManager::shouldUseMildLovePoses());

  pack.cancelMildLovePoses();  // never set: nothing happens
  EXPECT_FALSE(Preferences::hasKey("shouldUseMildLovePoses"));
  // The switch is stored and the pack rebuilt within the call: two definitions at once, with no
  // restart or frame step between.
  pack.forceEnableMildLovePoses();
  EXPECT_EQ(Preferences::getInt("shouldUseMildLovePoses", -1), 1);
  ASSERT_EQ(pack.definitions.size(), 2u);
  // The mild list's definitions get a function that adjusts the level instance; the list file
  // itself has none.
  EXPECT_NE(pack.definitions[0]->levelInstanceCustomizationFunc, nullptr);
  pack.cancelMildLovePoses();
  // Switching back stores 0 and keeps the key, so a switch that was once set differs from one
  // never set.
  EXPECT_EQ(Preferences::getInt("shouldUseMildLovePoses", -1), 0);
  EXPECT_EQ(pack.definitions.size(), 4u);
}

TEST_F(PackLevelTypesTest, SettingATernaryRewardIndexMovesOnlyTheAllowedWay) {
  auto& pack = makeTernary<PoleDancingLevelPackManager>("Pole", Selection::Goat, 5);
  // The component does its work in the frame stepped here, so the index can be read as soon as
  // this returns.
  const auto place = [&](bool up, bool down) {
    testing::addLive<SetTernarySpecialLevelRewardIndex>("Set", [&](auto& s) {
      s.pack = Selection::Goat;
      s.index = 2;
      s.allowIncrementing = up;
      s.allowDecrementing = down;
    });
    stepFrames(1);
  };
  // Going from 5 to 2 would lower the index, and just raising is allowed, so 5 stays.
  place(true, false);
  EXPECT_EQ(pack.currentLevelIndex, 5);
  // Lowering works here and is stored, although setCurrentRewardIndex ignores smaller values.
  place(false, true);
  EXPECT_EQ(pack.currentLevelIndex, 2);
  EXPECT_EQ(Preferences::getInt("PoleCurrent", 0), 2);

  writePack("Unary", 1);
  makePack<UnarySpecialLevelPackManager>("Unary", [](auto& p) { p.storeSelection = Selection::Cat; });
  // The lookup does find a manager for this selection, but a unary one with no reward index to
  // set, so the component logs the wrong type.
  testing::addLive<SetTernarySpecialLevelRewardIndex>("Wrong", [](auto& s) { s.pack = Selection::Cat; });
  stepFrames(1);
  EXPECT_EQ(log.count("Critical error: pack manager is not a TernarySpecialLevelPackManager - wrong type detected!"),
            1);
}

TEST_F(PackLevelTypesTest, ShowingAPackInTheStoreMarksItOnlyTheFirstTime) {
  writePack("Goat", 1);
  auto& pack = makePack<UnarySpecialLevelPackManager>("Goat", [](auto& p) {
    p.storeSelection = Selection::Goat;
    p.allowShowingInStore = false;
  });
  Level& level = testing::addLive<Level>("Level");
  // Calls the handler directly on a fresh action, so no game loop is needed to finish the level.
  const auto finish = [&](Selection selection) {
    auto& action = testing::addLive<ShowLevelPackInStore>("Action", [&](auto& a) { a.storeSelection = selection; });
    action.handleLevelFinished(level);
    stepFrames(2);
  };
  finish(Selection::Goat);
  EXPECT_TRUE(pack.allowShowingInStore);
  EXPECT_TRUE(pack.exclamationMark);
  // The mark is cleared first, since a leftover one would hide whether the second finish added its
  // own.
  pack.clearExclamationMark();
  finish(Selection::Goat);  // already allowed: no new mark
  EXPECT_FALSE(pack.exclamationMark);

  // No pack has this selection, so nothing is marked and the message names both the action and the
  // selection.
  finish(Selection::Story);
  EXPECT_EQ(log.count("ShowLevelPackInStore on \"Action\": no level pack has the store selection Story"), 1);
}

TEST_F(PackLevelTypesTest, TheExtraClothingIsWornOnlyWhenForced) {
  for (bool forced : {false, true}) {
    engine::SceneObject& piece = makeObject("Clothing");
    // The piece starts in the opposite state to the expected one, so the check passes only if the
    // component switched it, on when forced and off when not.
    piece.setActive(!forced);
    testing::addLive<BikiniGirl>("Girl", [&](BikiniGirl& g) {
      g.extraClothing = {&piece};
      g.forceDressUp = forced;
    });
    stepFrames(1);
    EXPECT_EQ(piece.activeSelf(), forced);
  }
  // forceDressUp belongs to one girl: the shared answer is still false after the forced round.
  EXPECT_FALSE(BikiniGirl::shouldBeDressedUp());
}

}  // namespace
}  // namespace vandoly
