// The window sums of an advertised special level: completion, the screen's
// from and to as the level-complete screen leaves the main index, step
// indexes and sprites.
#include <gtest/gtest.h>

#include <memory>

#include "game/economy/SpecialAdProgressionItemModel.h"
#include "tests/game/flow/LoopFixture.h"

namespace vandoly {
namespace {

class ProgressionWindowTest : public testing::LoopFixture {
 protected:
  ProgressionWindowTest() : game(startGame(12)) {
    model->id = "Dino";
    model->levelIndexAtWhichItsUnlocked = 10;
    model->numberOfStepsToUnlock = 4;  // levels 7 to 10
  }
  // The screen after level `played`: the main index has moved on by one.
  void after(int played) { game.levelIndex = played + 1; }

  GameManager& game;
  std::unique_ptr<SpecialAdProgressionItemModel> model = std::make_unique<SpecialAdProgressionItemModel>();
};

TEST_F(ProgressionWindowTest, CompletionFillsOneStepPerLevelOfTheWindow) {
  const struct {
    int level;
    float completion;
    int step;
  } cases[] = {{1, 0.0f, 0}, {6, 0.0f, 0}, {7, 0.25f, 0}, {8, 0.5f, 1}, {10, 1.0f, 3}, {11, 1.0f, 0}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(model->getCompletionPercentgageForLevelIndex(c.level), c.completion) << c.level;
    EXPECT_EQ(model->getProgressionStepIndexForLevelIndex(c.level), c.step) << c.level;
  }
}

TEST_F(ProgressionWindowTest, TheScreenAfterEachLevelCountsFromThePreviousStep) {
  const struct {
    int played;
    int skipped;
    float from;
    float to;
  } cases[] = {
      {7, 0, 0.0f, 0.25f},  {8, 0, 0.25f, 0.5f}, {10, 0, 0.75f, 1.0f},
      {8, 2, 0.75f, 1.0f},  // a boost after level 8 reaches the window's end
      {6, 0, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    after(c.played);
    model->numberOfSkippedSteps = c.skipped;
    EXPECT_FLOAT_EQ(model->getFromCompletionPercentage(), c.from) << c.played << " +" << c.skipped;
    EXPECT_FLOAT_EQ(model->getToCompletionPercentage(), c.to) << c.played << " +" << c.skipped;
  }
}

TEST_F(ProgressionWindowTest, AWindowOfNoStepsCountsAsOne) {
  model->numberOfStepsToUnlock = 0;  // maxStepCount below 1
  EXPECT_FLOAT_EQ(model->getCompletionPercentgageForLevelIndex(9), 0.0f);
  EXPECT_FLOAT_EQ(model->getCompletionPercentgageForLevelIndex(10), 1.0f);
  EXPECT_TRUE(model->windowContains(10));
  EXPECT_FALSE(model->windowContains(9));
}

TEST_F(ProgressionWindowTest, SpritesWrapAndAModelWithoutThemShowsNone) {
  EXPECT_EQ(model->getSprite(), "");
  EXPECT_EQ(model->getSprite(2), "");
  model->progressionSprites = {"Egg0", "Egg1", "Egg2"};
  EXPECT_EQ(model->getSprite(7), "Egg1");
  after(8);  // the main index names level 9, step 2 of the window
  EXPECT_EQ(model->getSprite(), "Egg2");
}

TEST_F(ProgressionWindowTest, TheWindowIsLookedUpByTheLoadedLevel) {
  game.levels->specialAdProgressionItems.emplace_back(model.get());
  model->levelIndexAtWhichItsUnlocked = 2;
  model->numberOfStepsToUnlock = 2;  // levels 1 and 2
  ASSERT_TRUE(game.level);
  ASSERT_EQ(game.level->levelIndex, 1);
  game.levelIndex = 3;  // already moved past the window
  EXPECT_EQ(SpecialAdProgressionItemModel::tryGetAvailableSpecialAdProgression(), model.get());
  game.level->levelIndex = 3;
  EXPECT_EQ(SpecialAdProgressionItemModel::tryGetAvailableSpecialAdProgression(), nullptr);
  game.level = nullptr;  // between levels
  EXPECT_EQ(SpecialAdProgressionItemModel::tryGetAvailableSpecialAdProgression(), nullptr);
}

}  // namespace
}  // namespace vandoly
