/*
 * Tests what UIManager gives the screens built on it: fading in and out, ignoring repeated or
 * early input, and offering an advertisement on a retry. Two small subclasses record the calls of
 * interest, one passing them on to the real behaviour and one replacing it. Tests of the level
 * flow run a whole game loop, while the fade and modal tests put a single screen in the world and
 * step time around its limits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/flow/LoopFixture.h"

namespace vandoly {
namespace {

using testing::addLive;

// Records the durations its hideAndDestroy is asked for.
class RecordingScreen : public UIManager {
 public:
  // Kept in call order, so comparing with a one-element list checks both the duration and that the
  // call came once.
  std::vector<float> hides;
  void hideAndDestroy(float duration) override {
    hides.push_back(duration);
    UIManager::hideAndDestroy(duration);
  }
};

// Counts the moments an interstitial may show.
class CountingAdManager : public QuorrelAdManager {
 public:
  int offers = 0;
  // Does not call the base, so an offer is counted and nothing more happens.
  void handleLevelLoaded() override { ++offers; }
};

class ScreenBaseTest : public testing::LoopFixture {};

TEST_F(ScreenBaseTest, TwoQuickTapsOnTheContinueButtonAdvanceOnce) {
  GameManager& manager = startGame(3);
  manager.handleLevelStarted();
  manager.handleLevelComplete(true);
  stepSeconds(0.5f);  // the gameplay screen has faded out
  // The second tap goes down three frames after the first, at the middle of the 1080 by 1920
  // screen, before the level change has settled.
  world.system<engine::InputSystem>().play(engine::InputScript::parse(
      "0 touch down 0 540 960\n1 touch up 0\n3 touch down 0 540 960\n4 touch up 0\n"));
  settle();
  EXPECT_EQ(manager.levelIndex, 2);
  EXPECT_EQ(log.count("Loading level 2"), 1);
  EXPECT_FALSE(log.contains("request refused"));  // the guard kept the second tap from the level flow
}

TEST_F(ScreenBaseTest, AScreenFadesItsActiveGraphicsInAndLeavesByFadingOut) {
  // The children are built in the setup callback, so the graphics and their alphas exist before
  // the screen is first stepped.
  auto& screen = addLive<RecordingScreen>("Screen", [&](RecordingScreen& s) {
    auto* shown = makeObject("Shown", &s.object()).addComponent<engine::Image>();
    shown->color.a = 0.8f;
    engine::SceneObject& hidden = makeObject("Hidden", &s.object());
    hidden.addComponent<engine::Image>()->color.a = 0.6f;
    hidden.setActive(false);
  });
  auto* shown = screen.transform().child(0)->object().getComponent<engine::Image>();
  auto* hidden = screen.transform().child(1)->object().getComponent<engine::Image>();
  stepFrames(1);
  EXPECT_TRUE(screen.isFadingIn());
  EXPECT_LT(shown->alpha(), 0.1f);
  stepSeconds(0.55f);
  EXPECT_FALSE(screen.isFadingIn());
  EXPECT_FLOAT_EQ(shown->alpha(), 0.8f);
  EXPECT_FLOAT_EQ(hidden->alpha(), 0.6f);  // an inactive object's graphic is left alone

  // The override in RecordingScreen hides the form without an argument, so the call is made
  // through the base type; virtual dispatch still leads to the recorder.
  static_cast<UIManager&>(screen).hideAndDestroy();  // reaches the override, with 0.4 s
  EXPECT_EQ(screen.hides, std::vector<float>{0.4f});
  EXPECT_FALSE(screen.inputEnabled);
  engine::Ref<RecordingScreen> alive = &screen;
  // At 0.3 s of the 0.4 s fade the screen still exists, partly faded; 0.2 s later it is gone.
  stepSeconds(0.3f);
  ASSERT_TRUE(alive);
  EXPECT_LT(shown->alpha(), 0.8f);
  stepSeconds(0.2f);
  EXPECT_FALSE(alive);
}

TEST_F(ScreenBaseTest, AModalClosesOnlyAfterThreeQuartersOfASecondAndOnce) {
  auto& modal = addLive<RecordingScreen>("Modal");
  stepSeconds(0.5f);
  // Refused at 0.5 s and leaving modalDismissed false, so the call at 0.8 s can still succeed. The
  // one after that is ignored.
  modal.dismissModal();
  EXPECT_TRUE(modal.hides.empty());
  EXPECT_FALSE(modal.modalDismissed);
  stepSeconds(0.3f);
  modal.dismissModal();
  modal.dismissModal();
  EXPECT_EQ(modal.hides, std::vector<float>{0.4f});
  EXPECT_TRUE(modal.modalDismissed);
}

TEST_F(ScreenBaseTest, RetryingAfterAFailureOffersAnAdvertisementByTheSettings) {
  writeList(2);
  writeScreens();
  auto& ads = addLive<CountingAdManager>("Ads");
  auto& flags = addLive<FeatureFlags>("FeatureFlags");
  GameManager& manager = makeGame();
  settle();
  struct Case {
    bool noAdAfterFail, adAfterFail;
    int failsInARow;
    bool offered;
  };
  // With both flags off, one failure offers nothing and two do. adAfterFail offers even at 0
  // failures, and noAdAfterFail overrules both the other flag and the count.
  for (const Case& c : {Case{false, false, 1, false}, Case{false, false, 2, true}, Case{false, true, 0, true},
                        Case{true, true, 2, false}}) {
    flags.noAdAfterFail = c.noAdAfterFail;
    flags.adAfterFail = c.adAfterFail;
    manager.numberOfLevelFailsInARow = c.failsInARow;
    // The counter runs on across the cases, so each one is judged by the difference around its
    // click.
    const int before = ads.offers;
    addLive<UIManager>("GameOver").handleRestartGameAfterFailureClick();
    EXPECT_EQ(ads.offers - before, c.offered ? 1 : 0)
        << c.noAdAfterFail << c.adAfterFail << " after " << c.failsInARow << " failures";
    // Lets the retry's level change finish, so the next case does not click into a running one.
    settle();
  }
  EXPECT_FALSE(log.contains("Issuing Level Restart"));  // a retry is no restart report
}

}  // namespace
}  // namespace vandoly
