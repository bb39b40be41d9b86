// The delayed step buttons: when the skip and continue buttons show, under
// the stored settings, the advertisement's readiness and the level's kind.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/SceneHost.h"
#include "engine/runtime/Time.h"
#include "engine/services/AdsSimulator.h"
#include "engine/ui/Button.h"
#include "game/economy/QuorrelAdManager.h"
#include "game/timeline/DinoFightLevel.h"
#include "game/ui/SetAllowSkipOnContinueButton.h"
#include "game/ui/ShowContinueButtonWithDelay.h"
#include "tests/game/ui/HudFixture.h"

namespace vandoly {
namespace {

using testing::addLive;

// When the HUD first showed each of its step buttons for this behaviour.
class TimedBehavior : public ContinueButtonBehavior {
 public:
  engine::Ref<BlendShapeGameplayUI> hud;
  // Empty until the button is first shown, so an empty value at the end means that it never
  // appeared.
  std::optional<float> skipShownAt, continueShownAt;
  void handleButtonShown(engine::Button* button) override {
    // Any button other than the HUD's skip button is taken for the continue button, so hud must be
    // set before the first notice arrives.
    auto& at = button == hud->skipButton.get() ? skipShownAt : continueShownAt;
    // Later notices for the same button are ignored, so the time of the first showing is kept.
    if (!at) at = engine::Time::time();
  }
};

class ContinueButtonDelayTest : public testing::HudFixture {
 protected:
  ContinueButtonDelayTest() {
    addLive<QuorrelAdManager>("Ads");
    makeLevel();
    openHud();
  }

  // Seconds since the component started, or empty for a button that was not shown during the
  // watch.
  struct Outcome {
    std::optional<float> skipAt, continueAt;
  };
  // The buttons of one delayed component started now, watched for 30 s.
  Outcome run(float skipDelay, float additionalDelay, bool allowSkip = true) {
    // Created before the delayed component, which takes its address, and destroyed after it.
    auto& behavior = addLive<TimedBehavior>("Behavior", [&](TimedBehavior& b) { b.hud = hud; });
    const float start = engine::Time::time();
    auto& delayed = addLive<ShowContinueButtonWithDelay>("Delayed", [&](ShowContinueButtonWithDelay& d) {
      d.skipDelay = skipDelay;
      d.additionalDelayIfSkipUnavailable = additionalDelay;
      d.allowSkipButton = allowSkip;
      d.behavior = &behavior;
    }, &level->object());
    // 300 steps of 0.1 s outlast the longest delay expected in these tests, 25 s, so an empty
    // result is not just a button that was still to come.
    for (int n = 0; n < 300; ++n) stepSeconds(0.1f);
    auto since = [start](std::optional<float> at) { return at ? std::optional<float>(*at - start) : std::nullopt; };
    const Outcome outcome{since(behavior.skipShownAt), since(behavior.continueShownAt)};
    engine::destroy(&delayed.object());
    engine::destroy(&behavior.object());
    // A frame passes after the destruction, so that the next run in the same level does not start
    // alongside the old objects.
    stepFrames(1);
    return outcome;
  }
  static void expectNear(std::optional<float> actual, std::optional<float> expected, const char* what) {
    // Both must be shown or both absent before the times are compared. A failure here ends only
    // this helper, so the caller goes on with its other checks.
    ASSERT_EQ(actual.has_value(), expected.has_value()) << what;
    if (expected) {
      // The tolerance is a little more than one 0.1 s step of the watch, the grain at which a
      // showing can be noticed.
      EXPECT_NEAR(*actual, *expected, 0.15f) << what;
    }
  }
};

TEST_F(ContinueButtonDelayTest, TheButtonsFollowTheirDelaysTheAdvertisementAndTheSettings) {
  struct Case {
    const char* name;
    bool adReady, faster, fasterSecond, continueUsed;
    std::optional<float> skipAt, continueAt;
  };
  // With the component's own delays of 3 and 4 s, skip shows at 3 and continue at 3 + 4 = 7, even
  // when no advertisement is ready. The faster setting replaces both with 10 and 25. The
  // second-button setting changes nothing until the continue button has been used; then continue
  // comes at 10 and skip not at all.
  const Case cases[] = {
      {"the component's own delays", true, false, false, false, 3.0f, 7.0f},
      {"no advertisement ready: no skip", false, false, false, false, std::nullopt, 7.0f},
      {"faster buttons", true, true, false, false, 10.0f, 25.0f},
      {"faster, first use", true, true, true, false, 10.0f, 25.0f},
      {"faster second button once the button was used", true, true, true, true, std::nullopt, 10.0f},
  };
  // The cases share one level and one set of flags, so each sets all four switches and inherits
  // nothing from the case before.
  for (const Case& c : cases) {
    engine::AdsSimulator::of(world).setRewardedAvailable(c.adReady);
    flags->fasterContinueButton = c.faster;
    flags->fasterSecondContinueButton = c.fasterSecond;
    level->wasContinueButtonUsed = c.continueUsed;
    const Outcome outcome = run(3.0f, 4.0f);
    expectNear(outcome.skipAt, c.skipAt, c.name);
    expectNear(outcome.continueAt, c.continueAt, c.name);
  }
}

TEST_F(ContinueButtonDelayTest, ASpecialLevelOrAForbiddenSkipNeverShowsTheSkipButton) {
  // An advertisement is ready throughout, so its absence cannot be the reason the skip button
  // stays hidden.
  engine::AdsSimulator::of(world).setRewardedAvailable(true);
  const Outcome forbidden = run(1.0f, 1.0f, false);
  EXPECT_FALSE(forbidden.skipAt);
  EXPECT_TRUE(forbidden.continueAt);
  // The component stays on the level from here on, so the forbidden case has to run first, while
  // the level is still an ordinary one.
  level->object().addComponent<DinoFightLevel>();
  const Outcome special = run(1.0f, 1.0f);
  EXPECT_FALSE(special.skipAt);
  EXPECT_TRUE(special.continueAt);
}

TEST_F(ContinueButtonDelayTest, DeactivatingTheDelayedButtonsHidesBoth) {
  auto& behavior = addLive<TimedBehavior>("Behavior", [&](TimedBehavior& b) { b.hud = hud; });
  auto& delayed = addLive<ShowContinueButtonWithDelay>("Delayed", [&](ShowContinueButtonWithDelay& d) {
    d.behavior = &behavior;
  }, &level->object());
  stepFrames(5);
  // The button must be showing first, or the check after the deactivation would pass without
  // anything having been hidden.
  ASSERT_TRUE(hud->continueButton->object().activeSelf());
  delayed.object().setActive(false);
  // No frame is stepped in between: the button is hidden during the deactivation itself.
  EXPECT_FALSE(hud->continueButton->object().activeSelf());
}

TEST_F(ContinueButtonDelayTest, TheSkipPermissionAppliesFromLevel18UnderItsSetting) {
  struct Case {
    int levelIndex;
    bool skipSetting, requireFeatureFlag, allowedAfter;
  };
  // Level 17 keeps its permission even with the setting on. At 18 the ban applies if the setting
  // is on, or if the flag is not required. Level 1 shows that dropping the flag requirement does
  // not lift the level limit.
  const Case cases[] = {
      {17, true, true, true}, {18, true, true, false}, {18, false, true, true}, {18, false, false, false}, {1, false, false, true},
  };
  for (const Case& c : cases) {
    game->levelIndex = c.levelIndex;
    flags->skipButton = c.skipSetting;
    auto& delayed = addLive<ShowContinueButtonWithDelay>("Delayed", &level->object());
    addLive<SetAllowSkipOnContinueButton>("Allow", [&](SetAllowSkipOnContinueButton& s) {
      s.button = &delayed;
      s.allowSkipButton = false;
      s.requireFeatureFlag = c.requireFeatureFlag;
    }, &level->object());
    // Read without stepping a frame, so the permission must already be applied when addLive
    // returns.
    EXPECT_EQ(delayed.allowSkipButton, c.allowedAfter) << "level " << c.levelIndex;
    engine::destroy(&delayed.object());
  }
}

}  // namespace
}  // namespace vandoly
