// The level's touch source, fed through the engine's input system: what its
// listeners hear, in which order, and what its fields hold meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/Time.h"
#include "game/economy/InternetRequiredUI.h"
#include "game/flow/FeatureFlags.h"
#include "tests/game/posing/PosingFixture.h"

namespace vandoly {
namespace {

using engine::Vec2;

// Plays scripted fingers into the level's InputManager and records what its two listener lists
// deliver. The constructor opens the level and registers a toggle and a movement listener; a
// finger action then takes effect when the next frame is stepped, and the listeners append to the
// vectors below. They copy endTouch and the toggle time inside the callback because the manager's
// fields have moved on by the time a test can look.
class InputManagerTest : public testing::PosingFixture {
 protected:
  InputManagerTest() {
    makeLevel();
    open();
    // The owner and number form the key a listener is removed by; one test takes this listener out
    // again as {this, 1}.
    input->touchToggleListeners.add({this, 1}, [this](bool down) {
      heard.push_back(down ? "down" : "up");
      endTouchHeard.push_back(input->endTouch);
      toggledTimeHeard.push_back(input->touchToggledTimestamp);
    });
    input->touchMovementListeners.add({this, 2}, [this](Vec2 delta) {
      heard.push_back("move");
      moves.push_back(delta);
      endTouchHeard.push_back(input->endTouch);
    });
  }

  std::vector<std::string> heard;
  std::vector<Vec2> moves;
  // Filled by both listeners, so its entries line up with heard as long as heard is not cleared.
  // toggledTimeHeard gets toggles only: in down, move, up its entry 1 is the up.
  std::vector<Vec2> endTouchHeard;
  std::vector<float> toggledTimeHeard;
};

TEST_F(InputManagerTest, DownMoveUpNotifiesInOrderWithThePositionsBeforeEachChange) {
  fingers().touchDown(0, {100, 200});
  stepFrames(1);
  const float downTime = engine::Time::time();
  EXPECT_TRUE(input->touchDown);
  EXPECT_EQ(input->startTouch, Vec2(100, 200));
  EXPECT_FLOAT_EQ(input->touchToggledTimestamp, downTime);

  fingers().touchMove(0, {103, 204});
  stepFrames(1);
  EXPECT_FLOAT_EQ(input->touchMovedTimestamp, engine::Time::time());
  // The finger lifts 7 and 26 pixels from where it last was; that change arrives with the up and
  // is not reported as a move.
  fingers().touchUp(0, {110, 230});
  stepFrames(1);

  EXPECT_EQ(heard, (std::vector<std::string>{"down", "move", "up"}));
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], Vec2(3, 4));
  EXPECT_EQ(endTouchHeard[0], Vec2(100, 200));  // down: already the touch position
  EXPECT_EQ(endTouchHeard[1], Vec2(100, 200));  // move: still the position before it
  EXPECT_EQ(endTouchHeard[2], Vec2(110, 230));  // up: the final position
  EXPECT_FLOAT_EQ(toggledTimeHeard[0], 0.0f);     // down: the previous change
  EXPECT_FLOAT_EQ(toggledTimeHeard[1], downTime);  // up: still the touch-down time
  EXPECT_FALSE(input->touchDown);
  EXPECT_FLOAT_EQ(input->touchToggledTimestamp, engine::Time::time());
}

TEST_F(InputManagerTest, AMoveToTheRecordedPositionIsNoMove) {
  fingers().touchDown(0, {100, 200});
  stepFrames(1);
  const float before = input->touchMovedTimestamp;
  input->handleTouch(0, {100, 200}, engine::TouchPhase::Moved);
  input->handleTouch(0, {100.000001f, 200}, engine::TouchPhase::Moved);
  EXPECT_TRUE(moves.empty());
  EXPECT_FLOAT_EQ(input->touchMovedTimestamp, before);
  EXPECT_FLOAT_EQ(input->touchTimestamp, engine::Time::time());
}

TEST_F(InputManagerTest, ACancelledTouchStaysDownUntilAnEndedOne) {
  fingers().touchDown(0, {100, 200});
  stepFrames(1);
  // A cancel notifies nobody and leaves touchDown set, so the next finger finds a touch already
  // down: it replaces startTouch without a second down, and its lift gives the single up.
  fingers().touchCancel(0);
  stepFrames(2);
  EXPECT_TRUE(input->touchDown);
  fingers().touchDown(1, {300, 400});
  stepFrames(1);
  EXPECT_EQ(input->startTouch, Vec2(300, 400));  // a silent restart
  fingers().touchUp(1);
  stepFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
  EXPECT_FALSE(input->touchDown);
}

TEST_F(InputManagerTest, InputDisabledRefusesNewTouchesButLetsOneAlreadyDownMoveAndLift) {
  fingers().touchDown(0, {100, 200});
  stepFrames(1);
  // Switching input off matters when a finger lands. Further down, the refused landing leaves
  // nothing down, so the move and lift after it are dropped too and startTouch keeps 100, 200.
  input->inputEnabled = false;
  fingers().touchMove(0, {110, 200});
  stepFrames(1);
  fingers().touchUp(0);
  stepFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "move", "up"}));

  heard.clear();
  fingers().touchDown(0, {500, 500});
  stepFrames(1);
  fingers().touchMove(0, {520, 500});
  stepFrames(1);
  fingers().touchUp(0);
  stepFrames(1);
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(input->startTouch, Vec2(100, 200));
}

// Under both no-connection settings a finger that lands while the
// internet-required notice is shown (and can be found) reaches nothing.
TEST_F(InputManagerTest, TheInternetNoticeHoldsNewTouchesOnlyUnderBothStrictSettings) {
  struct Case {
    bool strictNoWifi, wifiRequired, displayed, inScene, ignored;
  };
  // The first row meets all four conditions; each other row drops exactly one, so each condition
  // is shown to be needed.
  const Case cases[] = {
      {true, true, true, true, true},    {false, true, true, true, false}, {true, false, true, true, false},
      {true, true, false, true, false},  {true, true, true, false, false},
  };
  engine::SceneObject& flagsObject = makeObject("Flags");
  flagsObject.setActive(false);  // no stored values are read
  FeatureFlags::Instance = flagsObject.addComponent<FeatureFlags>();
  engine::SceneObject& notice = makeObject("InternetRequired");
  notice.addComponent<InternetRequiredUI>();
  for (const Case& c : cases) {
    FeatureFlags::Instance->strictNoWifi = c.strictNoWifi;
    FeatureFlags::Instance->wifiRequired = c.wifiRequired;
    InternetRequiredUI::isInternetRequiredUiDisplayed = c.displayed;
    notice.setActive(c.inScene);
    heard.clear();
    fingers().touchDown(0, {100, 200});
    stepFrames(1);
    fingers().touchUp(0);
    stepFrames(1);
    EXPECT_EQ(heard.empty(), c.ignored) << c.strictNoWifi << c.wifiRequired << c.displayed << c.inScene;
  }
  // This flag and Instance are static and would outlast the test; Instance would go on pointing at
  // a component of this test's scene.
  InternetRequiredUI::isInternetRequiredUiDisplayed = false;
  FeatureFlags::Instance = nullptr;
}

TEST_F(InputManagerTest, ASecondFingerIsIgnoredUnlessMultiTouchIsSupported) {
  engine::Input::setMultiTouchEnabled(true);
  fingers().touchDown(0, {100, 200});
  stepFrames(1);
  fingers().touchDown(1, {600, 700});
  stepFrames(1);
  fingers().touchMove(1, {610, 700});
  stepFrames(1);
  EXPECT_EQ(input->startTouch, Vec2(100, 200));
  EXPECT_TRUE(moves.empty());

  input->supportMultiTouch = true;
  fingers().touchDown(2, {800, 900});
  stepFrames(1);
  EXPECT_EQ(input->startTouch, Vec2(800, 900));  // no toggle: already down
  EXPECT_EQ(input->endTouch, Vec2(800, 900));
  // One last position is kept for all fingers. It is the 800, 900 of finger 2, so finger 0 moving
  // to 105, 200 yields -695, -700 though it travelled 5 pixels.
  fingers().touchMove(0, {105, 200});
  stepFrames(1);
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0], Vec2(105 - 800, 200 - 900));  // from the last position of either finger
  EXPECT_EQ(heard, (std::vector<std::string>{"down", "move"}));
}

TEST_F(InputManagerTest, ListenersAddedTwiceHearTwiceAndRemovalTakesTheLatestOccurrence) {
  InputManager::TouchToggleListeners list;
  std::vector<int> calls;
  const engine::ListenerKey a{this, 10}, b{this, 11};
  list.add(a, [&](bool) { calls.push_back(1); });
  list.add(b, [&](bool) { calls.push_back(2); });
  list.add(a, [&](bool) { calls.push_back(3); });
  list.invoke(true);
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));

  calls.clear();
  // The list holds a, b, a with calls 1, 2, 3. Removal drops the later a and leaves 1, 2; taking
  // the first would leave 2, 3.
  list.remove(a);
  list.remove({this, 99});  // absent: nothing
  list.invoke(true);
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST_F(InputManagerTest, ANotificationGoesToTheListenersRegisteredWhenItBegan) {
  int late = 0;
  input->touchToggleListeners.add({this, 3}, [&](bool) {
    input->touchToggleListeners.add({this, 4}, [&](bool) { ++late; });
    input->touchToggleListeners.remove({this, 1});
  });
  fingers().touchDown(0, {100, 200});
  stepFrames(1);
  EXPECT_EQ(late, 0);
  EXPECT_EQ(heard, (std::vector<std::string>{"down"}));
  // The up goes to the list as the down left it, so the listener added then hears it once. The
  // third listener runs again and adds another, which is registered too late for this round, so
  // late ends at 1.
  fingers().touchUp(0);
  stepFrames(1);
  EXPECT_EQ(late, 1);
  EXPECT_EQ(heard, (std::vector<std::string>{"down"}));  // removed during the first
}

TEST_F(InputManagerTest, TouchPositionRatioIsAShareOfTheScreen) {
  // Half and a quarter follow from a screen 1080 wide and 1920 high.
  input->endTouch = {540, 480};
  EXPECT_FLOAT_EQ(input->getTouchPositionRatio().x, 0.5f);
  EXPECT_FLOAT_EQ(input->getTouchPositionRatio().y, 0.25f);
}

}  // namespace
}  // namespace vandoly
