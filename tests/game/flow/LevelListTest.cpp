/*
 * Checks how a level list turns its child objects into numbered levels and how lookups read them.
 * The tests build a list with makeList(), change its children, flags or markers, and call
 * initialize() so that the build sees the change. Lookups count from 1 and wrap around, while
 * child positions, orders and markers count from 0. The later tests apply order strings and
 * explicit orders on top of the built list, which change what a lookup finds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/economy/SpecialAdProgressionItemLevel.h"
#include "game/economy/UnlockableItemLevel.h"
#include "game/flow/FeatureFlagsV2.h"
#include "game/flow/LevelDefinitionList.h"
#include "game/flow/LevelOrderConfigurator.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using testing::addLive;

class LevelListTest : public engine::testing::WorldTest {
 protected:
  // A list object whose children "Level1".."Level<count>" carry definitions.
  LevelDefinitionList& makeList(int count) {
    // The list goes live while still empty and the definitions are added afterwards, so a test
    // that needs a build with its own changes calls initialize() itself.
    auto& list = addLive<LevelDefinitionList>("Levels");
    for (int i = 1; i <= count; ++i)
      makeObject("Level" + std::to_string(i), &list.object()).addComponent<LevelDefinition>();
    return list;
  }

  // Position counts from 0 in the authored order: position 1 is "Level2", also after a build has
  // dropped or renumbered levels.
  static engine::SceneObject& child(LevelDefinitionList& list, int position) {
    return list.transform().child(position)->object();
  }

  // Index counts from 1, as the game's level index does. A lookup that gives null becomes "none",
  // so cases can compare plain strings.
  static std::string nameAt(LevelDefinitionList& list, int index) {
    LevelDefinition* definition = list.getLevelDefinition(index);
    return definition ? definition->object().name() : "none";
  }

  static std::vector<std::string> names(LevelDefinitionList& list) {
    std::vector<std::string> out;
    for (auto& definition : list.getLevels()) out.push_back(definition->object().name());
    return out;
  }
};

// In a list of ten, index 23 is two full rounds and 3, hence Level3, and 20 is the tenth again
// rather than position zero. Negative indexes do not wrap, as -11 shows, and an empty list gives
// null for any of its lookups here instead of dividing by its size.
TEST_F(LevelListTest, IndexesWrapAroundTheListAndZeroOrBelowGivesNone) {
  LevelDefinitionList& list = makeList(10);
  struct Case {
    int index;
    std::string level;
  };
  for (const Case& c : {Case{1, "Level1"}, Case{10, "Level10"}, Case{11, "Level1"}, Case{20, "Level10"},
                        Case{23, "Level3"}, Case{0, "none"}, Case{-1, "none"}, Case{-11, "none"}})
    EXPECT_EQ(nameAt(list, c.index), c.level) << c.index;

  LevelDefinitionList& empty = makeList(0);
  EXPECT_EQ(empty.getLevelDefinition(1), nullptr);
  EXPECT_EQ(empty.getLevel(1), nullptr);
}

// Level2 is inactive and "Nested" is a grandchild, so neither is taken. Numbering closes the gap:
// Level3 becomes level 2.
TEST_F(LevelListTest, BuildTakesLiveDefinitionsOnDirectChildrenAndNumbersThem) {
  LevelDefinitionList& list = makeList(3);
  child(list, 1).setActive(false);
  makeObject("Nested", &child(list, 0)).addComponent<LevelDefinition>();
  list.initialize();
  EXPECT_TRUE(log.contains("Initializing level definition list: Levels"));
  EXPECT_EQ(names(list), (std::vector<std::string>{"Level1", "Level3"}));
  EXPECT_EQ(list.getLevelCount(), 2);
  EXPECT_EQ(list.getLevels()[1]->levelIndex, 2);
}

TEST_F(LevelListTest, RemoteExclusionsNamePositionsOfTheAuthoredList) {
  auto& remote = addLive<FeatureFlagsV2>("Remote");
  LevelDefinitionList& list = makeList(5);

  remote.excludedLevels = {2};
  list.initialize();
  EXPECT_EQ(names(list), (std::vector<std::string>{"Level1", "Level3", "Level4", "Level5"}));
  EXPECT_EQ(nameAt(list, 2), "Level3");
  EXPECT_EQ(list.getLevelDefinition(2)->levelIndex, 2);

  // The numbers still mean the authored positions after the earlier build: 3 removes Level3,
  // although Level4 was third by then. 12 lies past the five definitions and removes nothing
  // further.
  remote.excludedLevels = {2, 3, 12};
  list.initialize();
  EXPECT_EQ(names(list), (std::vector<std::string>{"Level1", "Level4", "Level5"}));
}

// The recorded level equals the marker's 0-based position, which is the 1-based index of the level
// before it. The steps are the distance to the previous marker, or to the list's start for the
// first: markers 2 and 5 give 2 and 3 steps. A marker at 0 has no level before it and is not
// registered.
TEST_F(LevelListTest, UnlockableMarkersRecordTheLevelBeforeThemAndTheStepsSinceThePreviousOne) {
  struct Window {
    int marker;  // 0-based position of the marked definition
    int levelIndexAtWhichItsUnlocked;
    int numberOfStepsToUnlock;
    bool operator==(const Window&) const = default;
  };
  struct Case {
    std::vector<int> markers;
    std::vector<Window> registered;
  };
  const Case cases[] = {
      {{0, 1, 9}, {{1, 1, 1}, {9, 9, 5}}},  // first one skipped, adjacent needs 1, eight apart capped at 5
      {{3}, {{3, 3, 3}}},
      {{2, 5}, {{2, 2, 2}, {5, 5, 3}}},
  };
  for (const Case& c : cases) {
    LevelDefinitionList& list = makeList(10);
    // The markers keep raw pointers to the models. Holding each by unique_ptr keeps its address
    // fixed while the vector grows.
    std::vector<std::unique_ptr<UnlockableItemModel>> models;
    for (int position : c.markers) {
      models.push_back(std::make_unique<UnlockableItemModel>());
      child(list, position).addComponent<UnlockableItemLevel>()->unlockableItem = models.back().get();
    }
    // In the first case this also shows that a marker without a model does not restart the count:
    // from 7 to 9 would be 2 steps, but 5 are expected.
    child(list, 7).addComponent<UnlockableItemLevel>();  // no model: an ordinary level
    list.initialize();
    // Models are matched by address, so the result keeps the list's own order and tells which
    // marker each entry came from.
    std::vector<Window> registered;
    for (auto& model : list.unlockableItems)
      for (size_t i = 0; i < models.size(); ++i)
        if (model.get() == models[i].get())
          registered.push_back({c.markers[i], model->levelIndexAtWhichItsUnlocked, model->numberOfStepsToUnlock});
    EXPECT_EQ(registered, c.registered) << ::testing::PrintToString(c.markers);
  }
}

// Here a marker at position 0 is registered, with one step. The marker at 4 is four positions on
// from it and is cut to 2 by its maxStepCount. The build also resets numberOfSkippedSteps. A
// second build adds the same two models again, so the size goes from 2 to 4.
TEST_F(LevelListTest, AdvertisedSpecialLevelMarkersCountTheirOwnPositionAndAppendOnEveryBuild) {
  LevelDefinitionList& list = makeList(6);
  SpecialAdProgressionItemModel first, capped;
  capped.maxStepCount = 2;
  first.numberOfSkippedSteps = 3;
  child(list, 0).addComponent<SpecialAdProgressionItemLevel>()->progressionItem = &first;
  child(list, 4).addComponent<SpecialAdProgressionItemLevel>()->progressionItem = &capped;
  list.initialize();

  ASSERT_EQ(list.specialAdProgressionItems.size(), 2u);
  EXPECT_EQ(first.levelIndexAtWhichItsUnlocked, 0);
  EXPECT_EQ(first.numberOfStepsToUnlock, 1);
  EXPECT_EQ(first.numberOfSkippedSteps, 0);
  EXPECT_EQ(capped.levelIndexAtWhichItsUnlocked, 4);
  EXPECT_EQ(capped.numberOfStepsToUnlock, 2);  // four positions, capped by maxStepCount

  list.initialize();
  EXPECT_EQ(list.specialAdProgressionItems.size(), 4u);
}

// Characters are read in pairs, from and to, and each pair moves one entry, shifting those
// between. "CAAB" first moves position 2 to 0, giving Level3, Level1, Level2, and then 0 to 1,
// giving Level1, Level3, Level2. A rejected string leaves levelOrder unset.
TEST_F(LevelListTest, OrderStringsMoveListPositions) {
  struct Case {
    std::string order;
    std::vector<std::string> firstThree;  // lookup of indexes 1, 2, 3
    std::string logged;
  };
  const std::vector<std::string> unchanged{"Level1", "Level2", "Level3"};
  const Case cases[] = {
      {"BA", {"Level2", "Level1", "Level3"}, "Performing level swap. From 1 to 0 (item: 1)"},
      {"CAAB", {"Level1", "Level3", "Level2"}, "Performing level swap. From 0 to 1 (item: 2)"},
      {"", unchanged, "Configuring level order for hash: "},
      {"B", unchanged, "Unrecognized level order swap string! B"},
      {"A!", unchanged, "Unrecognized level order swap indexes! A!"},
      {"Az", unchanged, "Level order swap out of range! From 0 to 51 in a list of 10"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so a line logged by an earlier order string cannot satisfy the check.
    log.clear();
    LevelDefinitionList& list = makeList(10);
    list.initialize();
    LevelOrderConfigurator::configureLevelOrder(list, c.order);
    EXPECT_EQ((std::vector<std::string>{nameAt(list, 1), nameAt(list, 2), nameAt(list, 3)}), c.firstThree) << c.order;
    EXPECT_TRUE(log.contains(c.logged)) << c.order;
    EXPECT_EQ(list.levelOrder.has_value(), c.firstThree != unchanged) << c.order;
  }
}

TEST_F(LevelListTest, AnOrderOverrideLogsTheOriginalAndTheNewOrder) {
  LevelDefinitionList& list = makeList(3);
  // Each entry is the built position to show at that place: 2 comes first, so Level3 opens the
  // list. Index 4 wraps to the first place and finds it too.
  list.setLevelOrder({2, 0, 1});
  EXPECT_TRUE(log.contains("Original level order:\n0. Level1\n1. Level2\n2. Level3"));
  EXPECT_TRUE(log.contains("Overriding level order:\n0. Level3\n1. Level1\n2. Level2"));
  EXPECT_EQ(nameAt(list, 4), "Level3");  // the override applies to wrapped indexes too
}

// The digits run on into the characters that follow '9' in ASCII, up to '@': '@' is 16 codes after
// '0', so 52 + 16 = 68. Neighbours of the ranges such as '/' and '[' give -1.
TEST(LevelOrderCharactersTest, EachCharacterNamesOnePosition) {
  struct Case {
    char c;
    int position;
  };
  for (const Case& c : {Case{'A', 0}, Case{'Z', 25}, Case{'a', 26}, Case{'z', 51}, Case{'0', 52}, Case{'9', 61},
                        Case{':', 62}, Case{'@', 68}, Case{'!', -1}, Case{'[', -1}, Case{'/', -1}, Case{' ', -1}})
    EXPECT_EQ(LevelOrderConfigurator::asciiToLevelIndex(c.c), c.position) << c.c;
}

}  // namespace
}  // namespace vandoly
