// The progression screen and the VIP screen in the level loop: what they
// count to, which buttons they offer and where they go on.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/Resources.h"
#include "engine/services/PreferenceStore.h"
#include "game/economy/RewardManager.h"
#include "game/economy/SpecialAdProgressionItemModel.h"
#include "game/economy/SpecialLevelAdProgressionUI.h"
#include "game/economy/VIPRewardUI.h"
#include "tests/game/flow/LoopFixture.h"

namespace vandoly {
namespace {

// Writes small JSON screen templates, runs the level loop over them and reads the live screen's
// text, fill and buttons as simulated time is stepped. The progression tests win a level through
// handleAdvanceLevel, which opens the screen, while the VIP tests set a ladder's percentages by
// hand and open the screen themselves. Templates are written before the game is made. Button
// handlers are called directly, so no tap is simulated.
class PercentageScreensTest : public testing::LoopFixture {
 protected:
  // A screen template "UI/<name>" of `type` with its line, picture and buttons.
  void writePercentageScreen(const std::string& name, const std::string& type) {
    std::string buttons;
    for (const char* button : {"Boost", "NoThanks", "Claim"})
      buttons += std::string(R"(, {"name": ")") + button +
                 R"(", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}]})";
    // Only the VIP screen gets a claimButton field; the Claim object itself is made for both
    // types.
    const std::string claim = type == "VIPRewardUI" ? R"(, "claimButton": "#Claim")" : "";
    content.write("UI/" + name + ".json", R"({"components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": ")" + type + R"(", "fields": {"unlockedText": "#Line", "rewardImage": "#Picture",
         "boostPercentageButton": "#Boost", "noThanksButton": "#NoThanks")" + claim + R"(}}],
        "children": [{"name": "Line", "components": [{"type": "RectTransform"}, {"type": "Text"}]},
                     {"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image"}]})" +
                                           buttons + "]}");
  }

  // Levels 5 and 6 announce what follows level 6; the game stands on level `at`.
  GameManager& startInWindow(int at) {
    writeList(10);
    writeScreens();
    writePercentageScreen("Progression", "SpecialLevelAdProgressionUI");
    GameManager& game = makeGame(at);
    settle();
    model->id = "Dino";
    model->levelIndexAtWhichItsUnlocked = 6;
    model->numberOfStepsToUnlock = 2;
    // The list gets a raw pointer and the fixture's unique_ptr stays the owner, so the model must
    // outlive every use the game makes of it.
    game.levels->specialAdProgressionItems.emplace_back(model.get());
    return game;
  }
  template <typename T>
  static T* screen(const GameManager& game) {
    // Null when another kind of screen, or none, is up, so tests assert the result before using
    // it.
    return dynamic_cast<T*>(game.ui.get());
  }
  // A button that was never assigned also counts as not shown, so a false result alone does not
  // prove that the button exists.
  static bool shown(const engine::Ref<engine::Button>& button) { return button && button->object().activeSelf(); }
  static std::string line(const PercentageRewardUI& ui) { return ui.unlockedText ? ui.unlockedText->text : "?"; }

  std::unique_ptr<SpecialAdProgressionItemModel> model = std::make_unique<SpecialAdProgressionItemModel>();
};

TEST_F(PercentageScreensTest, AfterAWindowLevelTheScreenCountsAndABoostFillsItToTheEnd) {
  GameManager& game = startInWindow(5);
  game.handleAdvanceLevel(true, true, true, true);  // level 5 won
  auto* first = screen<SpecialLevelAdProgressionUI>(game);
  ASSERT_NE(first, nullptr);
  // The count runs evenly from 0 to 50 percent in about two seconds: one of the window's two steps
  // is 50, and half way through it reads 25.
  stepSeconds(1.0f);
  EXPECT_EQ(line(*first), "25%");
  EXPECT_TRUE(shown(first->boostPercentageButton));  // past level 4: the boost is offered
  EXPECT_FALSE(shown(first->noThanksButton));
  stepSeconds(1.1f);
  EXPECT_EQ(line(*first), "50%");
  EXPECT_TRUE(shown(first->noThanksButton));
  EXPECT_FLOAT_EQ(first->rewardImage->fillAmount(), 0.5f);

  first->handlePercentageBoostGranted();
  first->handlePercentageBoostGranted();  // once
  // The second grant adds nothing. Two skipped steps on top of level 5 reach past level 6, the
  // window's end, so the next screen ends at 100%.
  EXPECT_EQ(model->numberOfSkippedSteps, 2);
  auto* boosted = screen<SpecialLevelAdProgressionUI>(game);
  ASSERT_NE(boosted, nullptr);
  ASSERT_NE(boosted, first);
  EXPECT_TRUE(boosted->avoidShowingPercentageBoost);
  stepSeconds(2.1f);
  EXPECT_EQ(line(*boosted), "100%");
  EXPECT_FALSE(shown(boosted->boostPercentageButton));
  EXPECT_FALSE(shown(boosted->noThanksButton));
  settle();
  settle();  // the fill's pulse, then the next level
  ASSERT_TRUE(game.level);
  EXPECT_EQ(game.level->levelIndex, 6);
}

TEST_F(PercentageScreensTest, EarlyInTheGameTheScreenGoesOnByItselfWithoutABoost) {
  writeList(10);
  writeScreens();
  writePercentageScreen("Progression", "SpecialLevelAdProgressionUI");
  GameManager& game = makeGame(1);
  settle();
  model->levelIndexAtWhichItsUnlocked = 3;
  model->numberOfStepsToUnlock = 3;
  game.levels->specialAdProgressionItems.emplace_back(model.get());
  game.handleAdvanceLevel(true, true, true, true);
  auto* progression = screen<SpecialLevelAdProgressionUI>(game);
  ASSERT_NE(progression, nullptr);
  stepFrames(1);
  EXPECT_FALSE(shown(progression->boostPercentageButton));
  stepSeconds(2.1f);
  EXPECT_EQ(line(*progression), "34%");  // a third, rounded up
  settle();
  ASSERT_TRUE(game.level);
  EXPECT_EQ(game.level->levelIndex, 2);
}

// The constructor keeps an order: templates first, then the game, then the reward template it
// shows, then a ladder whose only reward is added after its first frame.
class VIPScreenTest : public PercentageScreensTest {
 protected:
  VIPScreenTest() {
    writeList(10);
    writeScreens();
    writePercentageScreen("Reward", "VIPRewardUI");
    game = &makeGame(3);
    game->rewardUiTemplate = engine::Resources::load<VIPRewardUI>("UI/Reward");
    settle();
    engine::SceneObject& holder = makeObject("Rewards");
    ladder = holder.addComponent<RewardManager>();
    stepFrames(1);  // started without a list: an empty ladder
    ladder->rewards.emplace_back(makeObject("Reward", &holder).addComponent<RewardDefinition>());
  }
  // Sets the percentages directly, bypassing addPercentage and its saving, before the screen
  // opens.
  VIPRewardUI& open(float previous, float current) {
    ladder->previousRewardPercentage = previous;
    ladder->currentRewardPercentage = current;
    VIPRewardUI* ui = game->showRewardUi();
    stepFrames(1);
    return *ui;
  }

  GameManager* game = nullptr;
  RewardManager* ladder = nullptr;
};

TEST_F(VIPScreenTest, TheCountStopsAtTheIntegerPartAndOffersTheBoostBelow100) {
  // 55.5 shows as 55, whereas the progression screen rounds 33.3 up to 34.
  VIPRewardUI& ui = open(0.0f, 55.5f);
  stepSeconds(2.1f);
  EXPECT_EQ(line(ui), "55%");
  EXPECT_TRUE(shown(ui.boostPercentageButton));
  EXPECT_FALSE(shown(ui.claimButton));
  EXPECT_TRUE(shown(ui.noThanksButton));
  ui.handleNoThanksButtonClick();
  EXPECT_FLOAT_EQ(ladder->currentRewardPercentage, 55.5f);  // nothing to dismiss below 100
  // Reading 0 instead of the default -1 shows that an index was stored even though it did not
  // move.
  EXPECT_EQ(engine::Preferences::getInt("TSCurrentRewardIndx", -1), 0);
}

TEST_F(VIPScreenTest, AClaimWithoutAdvertisementRecordsTheRewardAndGoesOn) {
  VIPRewardUI& ui = open(80.0f, 100.0f);
  EXPECT_TRUE(shown(ui.claimButton));
  EXPECT_FALSE(shown(ui.boostPercentageButton));
  ui.handleClaimButtonClick();  // within 0.75 s: ignored
  EXPECT_EQ(ui.triggeredRVForRewardIndex, -1);
  stepSeconds(0.8f);
  ui.handleClaimButtonClick();
  EXPECT_EQ(ui.triggeredRVForRewardIndex, 0);
  ui.handleRewardClosed();  // no advertisement could be shown
  // The claim is recorded between 3.8 and 3.95 seconds after the closed event, so the two checks
  // bracket the delay.
  stepSeconds(3.8f);
  EXPECT_FALSE(ladder->isRewardClaimed(0));
  stepSeconds(0.15f);
  EXPECT_TRUE(ladder->isRewardClaimed(0));
  // Recording the claim leaves the ladder on reward 0; only the dismiss that follows takes off 100
  // and moves the index to 1.
  EXPECT_EQ(ladder->currentRewardIndex, 0);
  stepSeconds(0.1f);  // then no thanks: a dismiss at 100 moves on
  EXPECT_EQ(ladder->currentRewardIndex, 1);
  EXPECT_FLOAT_EQ(ladder->currentRewardPercentage, 0.0f);
}

TEST_F(VIPScreenTest, WithoutACurrentRewardOnlyThePercentageAndNoThanksShow) {
  // Index 0 now lies past the empty list, so there is no reward to claim or boost, although 30 is
  // below 100.
  ladder->rewards.clear();
  VIPRewardUI& ui = open(10.0f, 30.0f);
  stepSeconds(2.1f);
  EXPECT_EQ(line(ui), "30%");
  EXPECT_FALSE(shown(ui.claimButton));
  EXPECT_FALSE(shown(ui.boostPercentageButton));
  EXPECT_TRUE(shown(ui.noThanksButton));
}

}  // namespace
}  // namespace vandoly
