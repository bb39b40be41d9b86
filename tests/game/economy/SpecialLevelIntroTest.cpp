// The special level's intro on a small loop whose second main level is a
// special level: free or locked, claimed or declined, with and without the
// intro switch, without a model, and closed with its level.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneQuery.h"
#include "engine/services/AdsSimulator.h"
#include "engine/services/PreferenceStore.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/economy/SpecialLevel.h"
#include "game/economy/VIPLevelPackManager.h"
#include "game/flow/FeatureFlags.h"
#include "tests/game/economy/PackFixture.h"

namespace vandoly {
namespace {

// These tests write a three-level list with a special level in second place, start the game on it
// and press the buttons of its intro. The flag vipForRv decides whether the level is free or must
// be claimed, and it is set before the game starts. Claim leads through an advertisement to play,
// play activates the level's content, and no thanks leaves the level. The helpers look up the
// level and its intro afresh on every call, because both can go away during a test.
class SpecialLevelIntroTest : public testing::PackFixture {
 protected:
  // Main list L1, Special, L3; the special level's own fields are `fields`,
  // its definition's `definitionFields`.
  GameManager& startOnSpecialLevel(const std::string& fields, const std::string& definitionFields = "",
                                   bool vipForRv = false) {
    // The files, the pack and the flag must all be in place before startWrittenGame, which reads
    // them. The list written further down puts the special level between L1 and L3.
    writeList(3);
    content.write("Models/Vip.json", R"({"asset": "SpecialAdProgressionItemModel", "fields": {"id": "Vip"}})");
    // Extra fields are spliced in after the last written field, so a caller's text must begin with
    // a comma, as in `, "showIntroUi": false`. The Play child starts inactive, so its active state
    // tells whether the content has begun.
    content.write("Levels/Special.json", R"({"name": "Special", "components": [{"type": "Level"},
        {"type": "SpecialLevel", "fields": {"playSceneObject": "#Play", "delayBeforeShowingIntroUi": 0.5,
         "title": {"title": "VIP"}, "buttonTitle": {"title": "GO"})" +
                                             fields + R"(}}],
        "children": [{"name": "Play", "active": false}]})");
    // The extra definition fields follow the model entry under the same rule: start with a comma,
    // or pass nothing.
    content.write("Levels/List.json", R"({"components": [{"type": "LevelDefinitionList"}], "children": [
        {"name": "D1", "components": [{"type": "LevelDefinition", "fields": {"levelTemplatePath": "Levels/L1"}}]},
        {"name": "D2", "components": [{"type": "SpecialLevelDefinition", "fields": {"levelTemplatePath": "Levels/Special",
         "model": "asset:Models/Vip")" + definitionFields +
                                          R"(}}]},
        {"name": "D3", "components": [{"type": "LevelDefinition", "fields": {"levelTemplatePath": "Levels/L3"}}]}]})");
    writePack("VipPack", 1);
    // The pack starts out hidden from the store, so a true value later can only come from the
    // running game.
    vip = &makePack<VIPLevelPackManager>("VipPack", [](auto& p) { p.allowShowingInStore = false; });
    flags = &testing::addLive<FeatureFlags>("FeatureFlags");
    flags->vipForRv = vipForRv;
    return startWrittenGame(2);
  }
  // Returns null while there is no game, no level or no special level on it, so intro() and
  // playing() can be called at any moment, also after an unload.
  SpecialLevel* special() const {
    GameManager* game = GameManager::Instance.get();
    return game && game->level ? game->level->object().getComponent<SpecialLevel>() : nullptr;
  }
  SpecialLevelIntroUI* intro() const { return special() ? special()->ui.get() : nullptr; }
  bool playing() const { return special() && special()->playSceneObject->activeSelf(); }
  // This reads the button's own active flag and says nothing about its parents.
  static bool shown(const engine::Ref<engine::Button>& button) { return button && button->object().activeSelf(); }
  // The button must have a child named Label that holds a text; nothing here handles its absence.
  static std::string label(const engine::Ref<engine::Button>& button) {
    return button->transform().find("Label")->object().getComponent<engine::Text>()->text;
  }
  // Searching the scene and not the level's reference also catches an intro that outlives its
  // level.
  static size_t introsInScene() { return engine::findObjectsOfType<SpecialLevelIntroUI>(true).size(); }

  VIPLevelPackManager* vip = nullptr;
  FeatureFlags* flags = nullptr;
};

// A free level is marked unlocked as soon as its intro is up, before play is pressed, but its
// content still waits for the press.
TEST_F(SpecialLevelIntroTest, AFreeLevelOffersPlayAtOnceAndPlayStartsItsContent) {
  GameManager& game = startOnSpecialLevel("");
  ASSERT_EQ(loadedName(game), "Special");
  SpecialLevelIntroUI* ui = intro();
  ASSERT_NE(ui, nullptr);
  EXPECT_NE(game.ui.get(), ui);  // an overlay beside the current screen
  EXPECT_TRUE(shown(ui->playButton));
  EXPECT_FALSE(shown(ui->claimButton));
  EXPECT_FALSE(shown(ui->noThanksButton));
  EXPECT_EQ(ui->title->text, "VIP");
  EXPECT_EQ(label(ui->playButton), "GO");
  EXPECT_TRUE(special()->model->wasUnlocked());
  EXPECT_TRUE(vip->allowShowingInStore);
  EXPECT_FALSE(playing());

  ui->playButton->press();
  // The content starts with the press, and the second of stepping also gives the intro time to
  // leave the scene.
  stepSeconds(1.0f);
  EXPECT_TRUE(playing());
  EXPECT_EQ(intro(), nullptr);
  EXPECT_EQ(introsInScene(), 0u);
  EXPECT_NE(dynamic_cast<UIGameplay*>(game.ui.get()), nullptr);
}

// One intro goes through the whole sequence, first refused and then granted. That shows that a
// refusal does no lasting harm and that the same claim button can be pressed again.
TEST_F(SpecialLevelIntroTest, ALockedLevelWaitsForAGrantedAdvertisementBeforePlay) {
  startOnSpecialLevel("", "", true);
  auto& ads = engine::AdsSimulator::of(world);
  testing::addLive<QuorrelAdManager>("Ads");
  // The advertisement manager needs its set-up delay before a claim can lead to a show, so the
  // delay passes before the first press.
  stepSeconds(QuorrelAdManager::kSetUpDelay + 0.1f);
  SpecialLevelIntroUI* ui = intro();
  ASSERT_NE(ui, nullptr);
  EXPECT_TRUE(shown(ui->claimButton));
  EXPECT_TRUE(shown(ui->noThanksButton));
  EXPECT_FALSE(shown(ui->playButton));
  EXPECT_EQ(label(ui->claimButton), "GO");

  ads.scriptNextShow({.accept = false});
  ui->claimButton->press();
  stepSeconds(1.0f);
  EXPECT_TRUE(shown(ui->claimButton));  // refused: the intro stays as it was
  EXPECT_FALSE(special()->model->wasUnlocked());

  // The advertisement closes after 0.5 s and 1.5 s are stepped, so the reward has arrived before
  // the buttons are read. It swaps claim for play but does not start the content.
  ads.scriptNextShow({.grantReward = true, .closeAfterSeconds = 0.5f});
  ui->claimButton->press();
  stepSeconds(1.5f);
  ASSERT_FALSE(ads.shows().empty());
  EXPECT_EQ(ads.shows().back().placement, "VIP_Level_RV");
  EXPECT_TRUE(shown(ui->playButton));
  EXPECT_FALSE(shown(ui->claimButton));
  EXPECT_FALSE(shown(ui->noThanksButton));
  EXPECT_TRUE(special()->model->wasUnlocked());
  EXPECT_FALSE(playing());
  ui->playButton->press();
  stepFrames(2);
  EXPECT_TRUE(playing());
}

// Declining moves the main sequence on: the level index goes from 2 to 3 and the skip is logged.
TEST_F(SpecialLevelIntroTest, NoThanksSkipsToTheNextMainLevel) {
  GameManager& game = startOnSpecialLevel("", "", true);
  ASSERT_NE(intro(), nullptr);
  intro()->noThanksButton->press();
  settle();
  EXPECT_EQ(loadedName(game), "L3");
  EXPECT_EQ(game.levelIndex, 3);
  EXPECT_TRUE(log.contains("Issuing Level Skipped"));
  EXPECT_EQ(introsInScene(), 0u);
}

// Here the level is unloaded but not passed. The index stays at 2, so the special level remains
// the player's next one.
TEST_F(SpecialLevelIntroTest, NoThanksOpensTheStoreWhenItsDefinitionAsks) {
  GameManager& game = startOnSpecialLevel("", R"(, "goToStoreOnNoThanksClick": true)", true);
  ASSERT_NE(intro(), nullptr);
  intro()->noThanksButton->press();
  settle();
  EXPECT_NE(dynamic_cast<UIStore*>(game.ui.get()), nullptr);
  EXPECT_EQ(loadedName(game), "none");
  EXPECT_EQ(game.levelIndex, 2);
}

// No time is stepped here, since by the time the helper returns the game has already run past the
// 0.5 s delay.
TEST_F(SpecialLevelIntroTest, WithoutTheIntroAFreeLevelPlaysAfterTheDelay) {
  startOnSpecialLevel(R"(, "showIntroUi": false)");
  EXPECT_TRUE(playing());
  EXPECT_EQ(introsInScene(), 0u);
  EXPECT_TRUE(special()->model->wasUnlocked());
}

// Switching the intro off does not open the lock: the claim is still needed, so the intro appears
// all the same.
TEST_F(SpecialLevelIntroTest, WithoutTheIntroALockedLevelStillOffersTheClaim) {
  startOnSpecialLevel(R"(, "showIntroUi": false)", "", true);
  ASSERT_NE(intro(), nullptr);
  EXPECT_TRUE(shown(intro()->claimButton));
  EXPECT_FALSE(playing());
}

// This test writes its own content and skips the fixture's helper, so vip and flags stay null.
// Without a model there is nothing to unlock, and the error is logged exactly once.
TEST_F(SpecialLevelIntroTest, ALevelWithoutAModelIsAContentErrorAndPlaysAtOnce) {
  writeList(2);
  content.write("Levels/List.json", R"({"components": [{"type": "LevelDefinitionList"}], "children": [
      {"name": "D1", "components": [{"type": "LevelDefinition", "fields": {"levelTemplatePath": "Levels/Bare"}}]}]})");
  content.write("Levels/Bare.json", R"({"name": "Bare", "components": [{"type": "Level"},
      {"type": "SpecialLevel", "fields": {"playSceneObject": "#Play"}}], "children": [{"name": "Play", "active": false}]})");
  startWrittenGame();
  EXPECT_TRUE(playing());
  EXPECT_EQ(introsInScene(), 0u);
  EXPECT_EQ(log.count("SpecialLevel on \"Bare(Clone)\" has no model"), 1);
}

// The intro is left unanswered on purpose. It is an overlay beside the game's screen, so unloading
// the level has to close it too.
TEST_F(SpecialLevelIntroTest, TheIntroClosesWithItsLevel) {
  GameManager& game = startOnSpecialLevel("", "", true);
  ASSERT_NE(intro(), nullptr);
  game.unloadLevel();
  stepSeconds(1.0f);
  EXPECT_EQ(introsInScene(), 0u);
}

}  // namespace
}  // namespace vandoly
