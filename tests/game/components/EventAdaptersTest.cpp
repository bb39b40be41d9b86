// The adapters levels put between a trigger and what it drives: splitting,
// clamping and scaling values, toggling at a rate, tossing a coin and a flag
// remembered for the run.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SceneHost.h"
#include "game/common/RandomUtils.h"
#include "game/components/BreakDownBoolEvent.h"
#include "game/components/ClampFloatEvent.h"
#include "game/components/LinearScaleFloatEvent.h"
#include "game/components/ToggleBooleanAtRate.h"
#include "game/components/TossACoin.h"
#include "game/components/TransientFlagTrigger.h"
#include "game/components/TriggerEventOnCount.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

// Feeds values or time into small adapter components and records what their listeners hear, mostly
// in vectors that keep the order of the calls. The transient flags live in static storage shared
// by all instances, so the fixture clears them before and after each test; otherwise a flag set in
// one test would be seen by the next.
class EventAdaptersTest : public engine::testing::WorldTest {
 protected:
  EventAdaptersTest() { TransientFlagTrigger::clearFlags(); }
  ~EventAdaptersTest() override { TransientFlagTrigger::clearFlags(); }
};

TEST_F(EventAdaptersTest, ValueAdaptersReshapeWhatTheyPassOn) {
  engine::SceneObject& o = makeObject("Adapters");
  auto* clamp = o.addComponent<ClampFloatEvent>();
  auto* scale = o.addComponent<LinearScaleFloatEvent>();
  // The output is a + b * v, so 1.7 becomes 1 - 3.4 = -2.4 and -0.2 becomes 1.4.
  scale->a = 1.0f;
  scale->b = -2.0f;
  std::vector<float> clamped, scaled;
  clamp->listeners.add([&](float v) { clamped.push_back(v); });
  scale->listeners.add([&](float v) { scaled.push_back(v); });
  for (float v : {1.7f, -0.2f, 0.4f}) {
    clamp->trigger(v);
    scale->trigger(v);
  }
  // The clamp keeps its default range of 0 to 1: 1.7 and -0.2 land on the limits and 0.4 passes
  // unchanged.
  EXPECT_EQ(clamped, (std::vector<float>{1.0f, 0.0f, 0.4f}));
  EXPECT_EQ(scaled, (std::vector<float>{1.0f - 3.4f, 1.4f, 1.0f - 0.8f}));

  auto* split = o.addComponent<BreakDownBoolEvent>();
  std::vector<bool> heard;
  split->onTrue.add([&] { heard.push_back(true); });
  split->onFalse.add([&] { heard.push_back(false); });
  split->handleBool(false);
  split->handleBool(true);
  EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

TEST_F(EventAdaptersTest, ToggleAtRateFlipsOnTheFirstFrameThenEveryScaledDuration) {
  engine::SceneObject& o = makeObject("Blink");
  o.setActive(false);
  auto* blink = o.addComponent<ToggleBooleanAtRate>();
  blink->durationForEachToggle = 0.5f;
  // The multiplier stretches the interval rather than speeding it up: 0.5 s times 2 is one second
  // between flips.
  blink->setToggleRateMultiplier(2.0f);
  std::vector<std::pair<long, bool>> flips;
  long frame = 0;
  // Captures frame by reference, so each flip is stored with the frame being stepped. The loop
  // below has to advance this same variable instead of declaring its own.
  blink->listeners.add([&](bool b) { flips.push_back({frame, b}); });
  o.setActive(true);
  for (frame = 1; frame <= 125; ++frame) stepFrames(1);
  ASSERT_EQ(flips.size(), 3u);  // frames 1, ~61, ~121: once a second after the first
  EXPECT_EQ(flips[0], std::make_pair(1L, true));
  // One frame of tolerance, since summing frame times may cross the full second a frame early or
  // late.
  EXPECT_NEAR(flips[1].first, 61, 1);
  EXPECT_FALSE(flips[1].second);
  EXPECT_NEAR(flips[2].first, 121, 1);

  o.setActive(false);  // no ticking while off; the state is kept
  stepFrames(120);
  EXPECT_EQ(flips.size(), 3u);
  // Three flips from an initial false give true, false, true, and deactivating the object does not
  // reset that.
  EXPECT_TRUE(blink->currentBooleanState);
}

TEST_F(EventAdaptersTest, ACoinSwitchesOnOneSideOnly) {
  int heads = 0, tails = 0;
  // Each toss needs a fresh object and coin. With 40 fair tosses, the chance that one side never
  // comes up is about 2 in 2 to the power of 40, so the two checks at the end are practically
  // certain to hold.
  for (int toss = 0; toss < 40; ++toss) {
    engine::SceneObject& o = makeObject("Coin");
    o.setActive(false);
    auto* head = o.addComponent<TriggerEventOnCount>();
    auto* tail = o.addComponent<TriggerEventOnCount>();
    head->setEnabled(false);
    tail->setEnabled(false);
    auto* coin = o.addComponent<TossACoin>();
    coin->head = head;
    coin->tails = tail;
    o.setActive(true);
    // Both sides start off, so a difference means that exactly one was switched on.
    EXPECT_NE(head->enabled(), tail->enabled());
    heads += head->enabled();
    tails += tail->enabled();
    engine::destroyImmediate(&o);
  }
  EXPECT_GT(heads, 0);
  EXPECT_GT(tails, 0);
}

TEST_F(EventAdaptersTest, ATransientFlagIsSharedByKeyForTheRunButAnActiveInstanceKeepsItsOwnView) {
  // Both instances get the same key, and each reports to its own list, which shows who was
  // notified and when.
  auto makeFlag = [&](const char* name, std::vector<bool>& heard) {
    engine::SceneObject& o = makeObject(name);
    o.setActive(false);
    auto* flag = o.addComponent<TransientFlagTrigger>();
    flag->transientKey = "doorOpen";
    flag->onTrue.add([&heard] { heard.push_back(true); });
    flag->onFalse.add([&heard] { heard.push_back(false); });
    return flag;
  };
  std::vector<bool> first, second;
  TransientFlagTrigger* a = makeFlag("LevelOneFlag", first);
  TransientFlagTrigger* b = makeFlag("LevelTwoFlag", second);
  a->object().setActive(true);
  b->object().setActive(true);
  // Activation itself announces the current value, here the default false, before anything has
  // been changed.
  EXPECT_EQ(first, std::vector<bool>{false});
  a->toggle();
  EXPECT_EQ(first, (std::vector<bool>{false, true}));
  EXPECT_TRUE(TransientFlagTrigger::getBool("doorOpen", false));
  EXPECT_FALSE(b->currentValue) << "an active instance does not hear the change";
  a->setValue(true);  // no change: no notification
  EXPECT_EQ(first.size(), 2u);

  // Activating again reads the shared value, so the second flag now reports the true that the
  // first one stored.
  b->object().setActive(false);
  b->object().setActive(true);
  EXPECT_EQ(second, (std::vector<bool>{false, true}));

  // The second argument is returned only while the key has no value; once false has been stored,
  // the default of true no longer matters.
  EXPECT_TRUE(TransientFlagTrigger::getBool("unset", true));
  TransientFlagTrigger::setBool("unset", false);
  EXPECT_FALSE(TransientFlagTrigger::getBool("unset", true));
  TransientFlagTrigger::clearFlags();
  EXPECT_FALSE(TransientFlagTrigger::getBool("doorOpen", false));
}

}  // namespace
}  // namespace vandoly
