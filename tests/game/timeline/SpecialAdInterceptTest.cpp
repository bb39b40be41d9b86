// A step level's completion handing the advance to a special advertised
// level: nothing available lets the advance through; an offer not shown yet
// opens its screen; one shown before moves the game on at once.
#include <gtest/gtest.h>

#include <memory>

#include "engine/services/PreferenceStore.h"
#include "game/economy/SpecialAdProgressionItemModel.h"
#include "game/flow/LevelDefinitionList.h"
#include "game/timeline/StepRunnerLevel.h"
#include "tests/game/flow/LoopFixture.h"

namespace vandoly {
namespace {

class SpecialAdInterceptTest : public testing::LoopFixture {
 protected:
  SpecialAdInterceptTest() : manager(startGame(10)) {
    runner = makeObject("Runner").addComponent<StepRunnerLevel>();
    model->id = "Dino";
    model->levelIndexAtWhichItsUnlocked = 3;
    model->numberOfStepsToUnlock = 3;  // levels 1 to 3
  }

  GameManager& manager;
  StepRunnerLevel* runner = nullptr;
  std::unique_ptr<SpecialAdProgressionItemModel> model = std::make_unique<SpecialAdProgressionItemModel>();
};

TEST_F(SpecialAdInterceptTest, WithoutAnAvailableItemTheAdvanceGoesThrough) {
  EXPECT_FALSE(runner->tryInterceptSpecialAdLevelAdvancement());
  model->levelIndexAtWhichItsUnlocked = 8;  // a window that does not hold level 1
  manager.levels->specialAdProgressionItems.emplace_back(model.get());
  EXPECT_FALSE(runner->tryInterceptSpecialAdLevelAdvancement());
  EXPECT_NE(screenName(manager), "Progression(Clone)");
}

TEST_F(SpecialAdInterceptTest, AnOfferNotShownYetOpensItsScreen) {
  manager.levels->specialAdProgressionItems.emplace_back(model.get());
  EXPECT_TRUE(runner->tryInterceptSpecialAdLevelAdvancement());
  EXPECT_EQ(screenName(manager), "Progression(Clone)");
}

TEST_F(SpecialAdInterceptTest, AnOfferShownBeforeMovesTheGameOnWithoutItsScreen) {
  manager.levels->specialAdProgressionItems.emplace_back(model.get());
  engine::Preferences::setInt("SepcialAdLevelShown" + model->id, 1);
  const engine::Ref<Level> before = manager.level;
  ASSERT_TRUE(before);
  EXPECT_TRUE(runner->tryInterceptSpecialAdLevelAdvancement());
  settle();
  EXPECT_NE(screenName(manager), "Progression(Clone)");
  EXPECT_FALSE(before) << "the loaded level was replaced";
  EXPECT_TRUE(manager.level);
}

}  // namespace
}  // namespace vandoly
