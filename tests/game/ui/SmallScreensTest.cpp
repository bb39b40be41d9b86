// The small screens: the start screen's title, the loading bar, the day
// reward, the modal text dialog's failure look and the film overlay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneQuery.h"
#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/flow/GameManager.h"
#include "game/ui/FilmEffectUI.h"
#include "game/ui/FortuneWheelUI.h"
#include "game/ui/LoadingProgressCircle.h"
#include "game/ui/UILoadingBar.h"
#include "game/ui/UIModalTextDialog.h"
#include "game/ui/UIReward.h"
#include "game/ui/UIStart.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/game/ui/MainCameraTest.h"

namespace vandoly {
namespace {

using testing::addLive;

// Gives each small screen a main camera and a GameManager that does not load a level by itself.
// The tests build their screens from bare objects: the function passed to addLive wires the
// fields, and stepped time then drives the animations.
class SmallScreensTest : public testing::MainCameraTest {
 protected:
  SmallScreensTest() {
    game = &addLive<GameManager>("GameManager", [](GameManager& m) {
      m.loadLevelOnStart = false;
      m.gameName = "Vandoly";
    });
  }
  // Instance is static and would otherwise still point to this test's manager when the next test
  // begins.
  ~SmallScreensTest() override { GameManager::Instance = nullptr; }

  // Makes a named child that carries an Image; tests that need only its rectangle fetch that
  // through RectTransform::of.
  engine::Image& child(engine::SceneObject& parent, const std::string& name) {
    return *makeObject(name, &parent).addComponent<engine::Image>();
  }

  GameManager* game = nullptr;
};

TEST_F(SmallScreensTest, TheStartScreenShowsTheGamesName) {
  auto& start = addLive<UIStart>("Start", [&](UIStart& s) {
    s.titleText = makeObject("Title", &s.object()).addComponent<engine::Text>();
  });
  stepFrames(2);
  EXPECT_EQ(start.titleText->text, "Vandoly");
  EXPECT_GT(start.enabledTimestamp, 0.0f);
}

// The fill is stretched over a back 600 wide, so its right offset is -(1 - progress) * 600: -600
// is empty, -300 is half and 0 is full. Progress can be set from outside, but it also runs by
// itself with time.
TEST_F(SmallScreensTest, ALoadingBarFillsInTwoSecondsStaysEmptyBelowFivePercentAndClosesOnce) {
  engine::RectTransform* fill = nullptr;
  auto& bar = addLive<UILoadingBar>("Loading", [&](UILoadingBar& b) {
    b.object().addComponent<engine::Canvas>();
    engine::Image& back = child(b.object(), "Back");
    engine::RectTransform::of(back).setSizeDelta({600.0f, 40.0f});
    // The bar is given no pointer to its fill, so the child has to carry the name in
    // progressImageName to be found.
    engine::Image& image = child(back.object(), UILoadingBar::progressImageName);
    fill = &engine::RectTransform::of(image);
    // Anchors at both corners and a size delta of zero make the fill as large as its back. With
    // any other layout offsetMax().x would not be 0 at full progress.
    fill->setAnchorMin({0.0f, 0.0f});
    fill->setAnchorMax({1.0f, 1.0f});
    fill->setSizeDelta({0.0f, 0.0f});
  });
  stepFrames(1);
  EXPECT_FLOAT_EQ(bar.progressBarWidth, 600.0f);
  EXPECT_FLOAT_EQ(fill->offsetMax().x, -600.0f);
  bar.setProgress(0.04f);
  EXPECT_FLOAT_EQ(fill->offsetMax().x, -600.0f) << "empty below 5 %";
  bar.setProgress(0.5f);
  EXPECT_FLOAT_EQ(fill->offsetMax().x, -300.0f);
  // Back to zero, so that the timed part starts from a known point: one second gives about 0.5,
  // and 2.05 s in all is just past the two seconds.
  bar.setProgress(0.0f);
  stepSeconds(1.0f);
  EXPECT_NEAR(bar.progress, 0.5f, 0.02f);
  EXPECT_FALSE(bar.finished);
  stepSeconds(1.05f);
  EXPECT_TRUE(bar.finished);
  EXPECT_FLOAT_EQ(bar.progress, 1.0f);
  EXPECT_FLOAT_EQ(fill->offsetMax().x, 0.0f);
  EXPECT_FALSE(bar.inputEnabled) << "closing";
  bar.setProgress(1.0f);  // a loader's late report does not close it again
  stepSeconds(0.5f);
  // The bar's object is gone by now, so the reference bar must not be used; the scene is searched
  // instead.
  EXPECT_EQ(engine::findObjectOfType<UILoadingBar>(), nullptr);
}

// The fill runs from the share reached at this level to the share of the next one, between the
// previous threshold and the coming one. At level 5, between 3 and 8, that is (5 - 3) / 5 = 0.4 to
// (6 - 3) / 5 = 0.6. Level 7 gives 0.8 to 1.0, because level 8 is the threshold. From 8 on nothing
// is left to unlock and the picture is hidden.
TEST_F(SmallScreensTest, TheDayRewardWalksItsThresholds) {
  const struct {
    int level;
    bool shown;
    float from, to;
    const char* sprite;
  } cases[] = {
      {1, true, 0.0f, 0.5f, "Cake"},  // before the first threshold: from 1 to 3
      {5, true, 0.4f, 0.6f, "Bike"},
      {7, true, 0.8f, 1.0f, "Bike"},  // this level unlocks it
      {8, false, 0, 0, ""},
      {12, false, 0, 0, ""},
  };
  for (const auto& c : cases) {
    game->levelIndex = c.level;
    auto& reward = addLive<UIReward>("Reward", [&](UIReward& r) {
      // Sprites, outlines, thresholds and messages are parallel lists: entry 0 is the cake at
      // level 3 and entry 1 the bike at level 8.
      r.rewardSprites = {"Cake", "Bike"};
      r.rewardOutlineSprites = {"CakeOutline", "BikeOutline"};
      r.unlockLevelIndexes = {3, 8};
      r.unlockMessages = {"a cake", "a bike"};
      r.rewardImage = &child(r.object(), "Image");
      r.rewardImageOutline = &child(r.object(), "Outline");
      r.unlockedText = makeObject("Unlocked", &r.object()).addComponent<engine::Text>();
      r.levelText = makeObject("Level", &r.object()).addComponent<engine::Text>();
    });
    stepFrames(1);
    EXPECT_EQ(reward.levelText->text, "Day " + std::to_string(c.level));
    EXPECT_EQ(reward.rewardImage->object().activeSelf(), c.shown) << c.level;
    EXPECT_EQ(reward.isNextRewardAvailable(), c.level < 8);
    if (c.shown) {
      EXPECT_EQ(reward.rewardImage->sprite, c.sprite);
      // The messages are given in lower case and shown in capitals.
      EXPECT_EQ(reward.unlockedText->text, std::string(c.sprite) == "Cake" ? "A CAKE" : "A BIKE");
      EXPECT_NEAR(reward.rewardImage->fillAmount(), c.from, 1e-4f) << c.level;
      // The fill animation is over within 1.6 s; checking sooner would catch it between the two
      // values.
      stepSeconds(1.6f);
      EXPECT_NEAR(reward.rewardImage->fillAmount(), c.to, 1e-4f) << c.level;
      // Only a completed reward pops, so the extra half second is spent on level 7 alone.
      if (c.to >= 1.0f) {
        stepSeconds(0.5f);
        EXPECT_NEAR(reward.rewardImage->transform().localScale().x, 1.0f, 1e-4f) << "popped and back";
      }
    }
    // Each row builds its own screen. The old one is destroyed and a frame stepped before the next
    // row changes the level.
    engine::destroy(&reward.object());
    stepFrames(1);
  }
}

// Two faulty setups at level 9. With no thresholds there is nothing to aim for; with 3, 8 and 12
// the next reward is entry 2, but the picture and message lists hold a single entry.
TEST_F(SmallScreensTest, ARewardScreenWithoutThresholdsOrPicturesIsOneErrorAndShowsNothing) {
  for (const std::vector<int>& thresholds : {std::vector<int>{}, std::vector<int>{3, 8, 12}}) {
    // A new capture in each round keeps the count of one error per setup.
    engine::LogCapture log;
    game->levelIndex = 9;
    auto& reward = addLive<UIReward>("Reward", [&](UIReward& r) {
      r.rewardSprites = r.rewardOutlineSprites = r.unlockMessages = {"only one"};
      r.unlockLevelIndexes = thresholds;
      r.rewardImage = &child(r.object(), "Image");
    });
    stepFrames(1);
    EXPECT_FALSE(reward.rewardImage->object().activeSelf());
    EXPECT_EQ(log.count("UIReward: "), 1);
    engine::destroy(&reward.object());
    stepFrames(1);
  }
}

TEST_F(SmallScreensTest, AFailedModalShowsTheRedPicturesAndMoves) {
  auto& dialog = addLive<UIModalTextDialog>("Modal", [&](UIModalTextDialog& d) {
    d.closeButton = &child(d.object(), "Close");
    d.barImage = &child(d.object(), "Bar");
    d.dialog = &engine::RectTransform::of(child(d.object(), "Box"));
    d.redCloseButtonSprite = "RedClose";
    d.redBarImageSprite = "RedBar";
  });
  dialog.setMessage("Fine", "All good", true);
  // A successful message leaves the sprite as it was, here still unset; the red pictures come only
  // with false as the last argument.
  EXPECT_EQ(dialog.closeButton->sprite, "");
  dialog.setMessage("Oops", "No network", false);
  EXPECT_EQ(dialog.closeButton->sprite, "RedClose");
  EXPECT_EQ(dialog.barImage->sprite, "RedBar");
  dialog.moveDialog(10.0f, -20.0f);
  dialog.moveDialog(5.0f, 0.0f);
  // Moves add up: 10 + 5 = 15 across and -20 + 0 = -20 down.
  EXPECT_EQ(dialog.dialog->anchoredPosition(), engine::Vec2(15.0f, -20.0f));
}

// The overlay changes the field of view of the shared main camera, so it has to restore it both
// when it fades out and when its object is simply destroyed. The second round also starts from the
// 60 that the first one left behind.
TEST_F(SmallScreensTest, TheFilmOverlayLeavesTheCameraAtSixtyHoweverItGoes) {
  for (const bool destroyAtOnce : {false, true}) {
    auto& film = addLive<FilmEffectUI>("Film", [&](FilmEffectUI& f) {
      f.object().addComponent<engine::Canvas>();
      f.topImage = &child(f.object(), "Top");
      f.bottomImage = &child(f.object(), "Bottom");
      f.fov = 40.0f;
    });
    stepSeconds(1.1f);
    EXPECT_NEAR(camera->fieldOfView, 40.0f, 1e-3f);
    EXPECT_FLOAT_EQ(engine::RectTransform::of(*film.topImage).anchoredPosition().y, -200.0f);
    EXPECT_FLOAT_EQ(engine::RectTransform::of(*film.bottomImage).anchoredPosition().y, 200.0f);
    if (destroyAtOnce) {
      engine::destroy(&film.object());
      stepFrames(1);
    } else {
      film.hideAndDestroy(0.5f);
      stepSeconds(0.6f);
    }
    EXPECT_EQ(engine::findObjectOfType<FilmEffectUI>(), nullptr);
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f);
  }
}

TEST_F(SmallScreensTest, AnInterruptedLoadingCircleStartsAgainFromEmptyAndCompletesOnce) {
  // The listeners below hold references to these locals. The circle is destroyed while the test
  // still runs, so none of them can be called after the counters are gone.
  int completions = 0, gains = 0, losses = 0;
  auto& circle = addLive<LoadingProgressCircle>("Circle", [&](LoadingProgressCircle& c) {
    c.object().addComponent<engine::Canvas>();
    c.image = &child(c.object(), "Fill");
    c.image->type = engine::ImageType::Filled;
    c.duration = 1.0f;
    c.completionListeners.add([&] { ++completions; });
    c.gainFocusListeners.add([&] { ++gains; });
    c.loseFocusListeners.add([&] { ++losses; });
  });
  stepSeconds(0.5f);
  EXPECT_NEAR(circle.image->fillAmount(), 0.5f, 0.05f);
  circle.object().setActive(false);
  // With 0.5 s already done, this second would have completed the circle if time still counted
  // while it is inactive.
  stepSeconds(1.0f);
  EXPECT_EQ(completions, 0);
  circle.object().setActive(true);
  EXPECT_FLOAT_EQ(circle.image->fillAmount(), 0.0f) << "from empty again";
  stepSeconds(0.9f);
  EXPECT_EQ(completions, 0);
  // 0.9 s and 0.2 s make 1.1 s since the restart, past the duration of 1 s.
  stepSeconds(0.2f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(circle.complete);
  // Focus is gained at the start and again on reactivation, and lost when the circle is switched
  // off; completing it has not counted as a loss at this point.
  EXPECT_EQ(gains, 2);
  EXPECT_EQ(losses, 1);
  stepSeconds(0.6f);
  EXPECT_EQ(engine::findObjectOfType<LoadingProgressCircle>(), nullptr) << "gone after its fade";
  EXPECT_EQ(completions, 1);
}

TEST_F(SmallScreensTest, TheFortuneWheelSpinsOnceAndCloses) {
  auto& wheel = addLive<FortuneWheelUI>("Wheel", [&](FortuneWheelUI& w) {
    w.wheelCircle = &engine::RectTransform::of(child(w.object(), "Circle"));
  });
  engine::Transform& circle = wheel.wheelCircle->transform();
  stepSeconds(0.2f);
  EXPECT_NEAR(circle.localEulerAngles().z, 0.0f, 1e-3f) << "a quarter second still";
  stepSeconds(2.1f);
  // The wheel turns by 1000 degrees, but Euler angles are read within one turn: 1000 - 2 * 360 =
  // 280.
  EXPECT_NEAR(circle.localEulerAngles().z, 1000.0f - 720.0f, 0.1f);
  stepSeconds(0.3f);
  EXPECT_FALSE(wheel.inputEnabled) << "it went on and is closing";
  stepSeconds(0.5f);
  // Only the scene search is valid here: the wheel is destroyed, and circle referred to its
  // transform.
  EXPECT_EQ(engine::findObjectOfType<FortuneWheelUI>(), nullptr);
}

}  // namespace
}  // namespace vandoly
