// The level-bound no-touch interstitial, the components that request
// advertisements on activation, the offline notice and the not-ready mark.
#include <gtest/gtest.h>

#include "engine/core/SceneHost.h"
#include "engine/input/InputSystem.h"
#include "engine/services/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/AdNotReadyFeedback.h"
#include "game/economy/InternetRequiredUI.h"
#include "game/economy/ShowInterstitialAd.h"
#include "game/economy/TriggerAdOnNoTouch.h"
#include "game/economy/TriggerEventOnRv.h"
#include "game/flow/Level.h"
#include "tests/game/economy/AdsFixture.h"

namespace vandoly::testing {
namespace {

using engine::Application;
using engine::NetworkReachability;
using engine::WallClock;

class AdTriggersTest : public AdsTest {
 protected:
  // Ten seconds before midnight, so a 20 s pause begun at this time ends at 00:00:10 on the next
  // day.
  AdTriggersTest() { WallClock::fix(engine::DateTime{2026, 3, 1, 23, 59, 50}); }
  // The fixed time is static state that outlives the fixture; without this, later tests in the
  // same process would still read it.
  ~AdTriggersTest() override { WallClock::useSystem(); }

  // Level `index`, loaded, once the wrapper's first delay has passed.
  Level& loadLevel(int index) {
    // The fixture's manager loads no level itself, so its level and index are set by hand, with
    // the same index in both places. An earlier level is not destroyed by this, only replaced as
    // the manager's current one.
    Level& level = *makeObject("Level" + std::to_string(index)).addComponent<Level>();
    level.levelIndex = index;
    manager->level = &level;
    manager->levelIndex = index;
    return level;
  }
  // The tests that use this call it before readyWrapper(), so the settings are in place when the
  // wrapper goes live.
  void bindToLevels() {
    flags->adDelayWhenNoTouch = 15.0f;
    flags->adDelayWhenNoTouchTriggerAtLevelStartAndEnd = true;
  }
  // The wait for the adapters, a little over 6 s, and these 15 s add up to about 21 s, just past
  // the default first delay of 20 s.
  void readyWrapper() {
    makeWrapper();
    setUpAdapters();
    stepSeconds(15.0f);  // past the first-interstitial delay
  }
  // The real clock and the frames move together, as in the app.
  void play(float seconds) {
    // Rounds to the nearest whole frame at 60 a second. A plain cast could lose a frame when the
    // product falls just below a whole number, and the tests here stop within 0.1 s of a limit.
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      // Moved before the frame runs, so components updated in that frame already read the later
      // time.
      WallClock::advance(world.clock().frameTime);
      stepFrames(1);
    }
  }
  // Does nothing when no advertisement is open, which lets a loop call it after cases that showed
  // one and cases that did not. The two frames give the close time to be handled.
  void closeOpenAd() {
    if (!service.isAdOpen()) return;
    service.closeOpenAd();
    stepFrames(2);
  }
};

TEST_F(AdTriggersTest, TheLevelTriggerIsAddedFromTheFourthRegularLevelWhenBoundToLevels) {
  struct Case {
    const char* name;
    int levelIndex;
    bool bound;
    bool added;
  };
  const Case cases[] = {
      {"level 3", 3, true, false},
      {"level 4", 4, true, true},
      {"level 4, not bound to levels", 4, false, false},
  };
  readyWrapper();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    flags->adDelayWhenNoTouch = 15.0f;
    flags->adDelayWhenNoTouchTriggerAtLevelStartAndEnd = c.bound;
    Level& level = loadLevel(c.levelIndex);
    // The component is added with a frame's delay: the lookup right after the call must still find
    // nothing, and the one after stepFrames(1) gives the result.
    wrapper->registerTriggerAdOnNoTouch(false);
    EXPECT_EQ(level.getComponent<TriggerAdOnNoTouch>(), nullptr) << "a frame later";
    stepFrames(1);
    EXPECT_EQ(level.getComponent<TriggerAdOnNoTouch>() != nullptr, c.added);
  }
  // The last case left the binding off. It is switched on again so that the missing level is what
  // is being tested.
  flags->adDelayWhenNoTouchTriggerAtLevelStartAndEnd = true;
  manager->level = nullptr;
  wrapper->registerTriggerAdOnNoTouch(false);
  stepFrames(1);  // no level loaded: nothing, no error
  EXPECT_FALSE(log.contains("Registering the no-touch level trigger"));
}

TEST_F(AdTriggersTest, WithoutATouchTheLevelShowsOneInterstitialAfterTheDelay) {
  bindToLevels();
  readyWrapper();
  Level& level = loadLevel(4);
  auto& trigger = *level.object().addComponent<TriggerAdOnNoTouch>();
  // Stops 0.1 s short of the 15 s delay; the next 0.2 s carry the level past it, to 15.1 s.
  play(14.9f);
  EXPECT_TRUE(service.shows().empty());
  play(0.2f);
  EXPECT_EQ(service.shows().size(), 1u);
  EXPECT_TRUE(trigger.adShown);
  closeOpenAd();

  Level& touchedLevel = loadLevel(5);
  auto& touched = *touchedLevel.object().addComponent<TriggerAdOnNoTouch>();
  engine::InputSystem& input = world.system<engine::InputSystem>();
  // The finger goes down at the start of the level and stays for several frames, so the trigger
  // can notice it well before its delay ends.
  input.touchDown(0, {540.0f, 960.0f});
  play(0.1f);
  input.touchUp(0);
  play(16.0f);
  EXPECT_TRUE(touched.touched);
  EXPECT_EQ(service.shows().size(), 1u) << "a touch during the delay holds it back";
}

TEST_F(AdTriggersTest, APauseAsLongAsTheDelayShowsAnInterstitialOnResume) {
  struct Case {
    const char* name;
    float pausedSeconds;
    bool shown;
  };
  // The fixture's clock crosses midnight during the first pause.
  const Case cases[] = {{"20 s across midnight", 20.0f, true}, {"10 s", 10.0f, false}, {"15 s", 15.0f, true}};
  bindToLevels();
  readyWrapper();
  int level = 4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& trigger = *loadLevel(level++).object().addComponent<TriggerAdOnNoTouch>();
    trigger.touched = true;  // the player played; only the pause can bring the advertisement
    const size_t before = service.shows().size();
    Application::pause();
    // No time passes between the pause and this line, so the stamp must equal the current time
    // exactly.
    EXPECT_EQ(trigger.pauseEpochSeconds, TriggerAdOnNoTouch::getEpochSeconds());
    play(c.pausedSeconds);
    Application::resume();
    play(0.05f);
    EXPECT_EQ(service.shows().size() > before, c.shown);
    EXPECT_EQ(trigger.adShown, c.shown);
    closeOpenAd();
    engine::destroy(&trigger.object());  // the next level replaces this one
    // The wait exceeds the 20 s cooldown, so a lock from one case cannot be the reason that the
    // next shows nothing.
    play(25.0f);  // past the interstitial's lock
  }
}

TEST_F(AdTriggersTest, ShowInterstitialAdAsksOnEachActivation) {
  readyWrapper();
  manager->levelIndex = 4;
  // Built first and brought live by activate(), so the single show counted below belongs to that
  // activation.
  auto& request = dormant<ShowInterstitialAd>("Request");
  activate(request);
  EXPECT_EQ(service.shows().size(), 1u);
}

TEST_F(AdTriggersTest, TriggerEventOnRvRunsItsClosedListenersAlsoWithoutAnAdvertisement) {
  readyWrapper();
  // The service turns the next show down. The closed listeners must still run, or a flow that
  // waits for them would stop; the success listeners must not.
  service.scriptNextShow({.accept = false});
  auto& request = dormant<TriggerEventOnRv>("Request");
  request.closedHandler.add([this] { calls.push_back("closed"); });
  request.successHandler.add([this] { calls.push_back("success"); });
  activate(request);
  stepFrames(2);
  EXPECT_TRUE(request.closed);
  EXPECT_FALSE(request.rewarded);
  EXPECT_EQ(calls, std::vector<std::string>{"closed"});

  calls.clear();
  stepSeconds(45.0f);  // past the rewarded lock
  service.scriptNextShow({.grantReward = true, .closeAfterSeconds = 1.0f});
  // Switching the object off and on is a fresh activation, and that makes the component ask again.
  request.object().setActive(false);
  request.object().setActive(true);
  stepSeconds(2.0f);
  EXPECT_TRUE(request.rewarded);
  // The reward is reported before the close, so a success listener can act before the closed
  // listeners move the flow on.
  EXPECT_EQ(calls, (std::vector<std::string>{"success", "closed"}));
}

TEST_F(AdTriggersTest, TheInternetNoticeClosesWithinHalfASecondOfTheConnection) {
  Application::setInternetReachability(NetworkReachability::NotReachable);
  auto& notice = dormant<InternetRequiredUI>("Notice");
  activate(notice);
  // A tracked reference, which turns false once the component is destroyed; the plain reference
  // above would dangle and could not be tested.
  engine::Ref<InternetRequiredUI> shown = &notice;
  stepSeconds(3.0f);
  EXPECT_TRUE(InternetRequiredUI::isInternetRequiredUiDisplayed);
  Application::setInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
  stepSeconds(InternetRequiredUI::kCheckPeriod);
  EXPECT_FALSE(InternetRequiredUI::isInternetRequiredUiDisplayed);
  // The displayed flag drops as soon as the connection is seen, but the object stays for its hide
  // animation, so its removal is checked separately.
  stepSeconds(UIManager::kHideDuration + 0.1f);
  EXPECT_FALSE(shown);
}

TEST_F(AdTriggersTest, TheNotReadyMarkRisesHoldsSinksAndGoes) {
  auto& canvas = *makeObject("Canvas").addComponent<engine::Canvas>();
  engine::SceneObject* mark = &makeObject("Mark", &canvas.object());
  mark->setActive(false);
  engine::RectTransform* rect = &engine::RectTransform::of(*mark);
  auto* text = mark->addComponent<engine::Text>();
  mark->addComponent<AdNotReadyFeedback>();
  // Gives the movement a known start: y rises by 100 from 40 to 140, while x is drawn from 30 to
  // 0.
  rect->setAnchoredPosition({30.0f, 40.0f});
  mark->setActive(true);
  engine::Ref<engine::SceneObject> alive = mark;
  stepSeconds(0.25f);
  EXPECT_NEAR(rect->anchoredPosition().y, 140.0f, 0.01f);
  EXPECT_NEAR(rect->anchoredPosition().x, 0.0f, 0.01f);
  EXPECT_NEAR(text->color.a, 1.0f, 0.01f);
  // 1.1 s after activation the mark is still at the height it had reached at 0.25 s.
  stepSeconds(0.85f);
  EXPECT_NEAR(rect->anchoredPosition().y, 140.0f, 0.01f) << "held";
  stepSeconds(0.32f);  // the fall has ended, the fade nearly
  // Stops the test if the mark has gone, because rect and text are plain pointers into it and are
  // read next. At 1.42 s it has sunk by 60, from 140 to 80; by 1.52 s it is destroyed.
  ASSERT_TRUE(alive);
  EXPECT_NEAR(rect->anchoredPosition().y, 80.0f, 0.01f);
  EXPECT_LT(text->color.a, 0.3f);
  stepSeconds(0.1f);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace vandoly::testing
