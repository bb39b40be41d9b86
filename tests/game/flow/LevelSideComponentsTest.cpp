// The level-side components: stored flags ("first time only" switches), the
// gameplay pause, the time-scale booster, dynamic difficulty and the
// level-number label.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneHost.h"
#include "engine/runtime/Time.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/economy/StoryLevel.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/LevelIndexPanel.h"
#include "game/flow/PauseGameplay.h"
#include "game/flow/PersistedFlagSceneObjectSelector.h"
#include "game/flow/PersistedFlagTrigger.h"
#include "game/flow/PlayerSkillTracker.h"
#include "game/flow/TimeScaleController.h"
#include "tests/game/flow/LoopFixture.h"

namespace vandoly {
namespace {

using testing::addLive;

// LoopFixture opens an in-memory preference store for each test and closes it afterwards, so every
// key starts unset and a stored flag can't reach the next test.
class LevelSideComponentsTest : public testing::LoopFixture {
 protected:
  // The selector on a fresh object with its two targets inactive.
  PersistedFlagSceneObjectSelector& selector(bool flip) {
    // The callback fills in the key and the targets before the object goes live, because the first
    // activation already reads them.
    return addLive<PersistedFlagSceneObjectSelector>("Selector", [&](PersistedFlagSceneObjectSelector& s) {
      s.persistedKey = "Seen";
      s.flipWhenEnabled = flip;
      s.onTrue = &makeObject("OnTrue", &s.object());
      s.onFalse = &makeObject("OnFalse", &s.object());
      // Both targets start inactive, so one found active later was switched on by the selector.
      s.onTrue->setActive(false);
      s.onFalse->setActive(false);
    });
  }
  // Gives a component a second activation on the spot, with no frame in between.
  static void reactivate(engine::Behaviour& b) {
    b.object().setActive(false);
    b.object().setActive(true);
  }
};

// Nothing is stored, so the first activation shows onFalse and stores 1. The second reads that 1,
// shows onTrue and leaves the value alone, so the flip happens once and not on each activation.
TEST_F(LevelSideComponentsTest, AFlippingSelectorShowsItsDefaultOnceAndTheOtherStateEverAfter) {
  PersistedFlagSceneObjectSelector& s = selector(true);
  stepFrames(1);
  EXPECT_TRUE(s.onFalse->activeSelf());
  EXPECT_FALSE(s.onTrue->activeSelf());
  // The fallback of -1 tells a key that was never written from a stored 0.
  EXPECT_EQ(engine::Preferences::getInt("Seen", -1), 1);

  // Hidden by hand, so that the second activation would be caught if it switched onFalse on again.
  s.onFalse->setActive(false);
  reactivate(s);
  stepFrames(1);
  EXPECT_TRUE(s.onTrue->activeSelf());
  EXPECT_FALSE(s.onFalse->activeSelf());
  EXPECT_EQ(engine::Preferences::getInt("Seen", -1), 1);
}

// With the default true, the first activation runs onTrue, flips, then runs onFalse: "TF". The
// second finds the stored 0 and adds one "F", giving "TFF".
TEST_F(LevelSideComponentsTest, AFlippingTriggerRunsTheOldStatesListThenTheNewOnesOnTheFirstActivationOnly) {
  std::string calls;
  auto& trigger = addLive<PersistedFlagTrigger>("Trigger", [&](PersistedFlagTrigger& t) {
    t.persistedKey = "Tutorial";
    t.defaultValue = true;
    t.flipWhenEnabled = true;
    t.onTrue.add([&calls] { calls += "T"; });
    t.onFalse.add([&calls] { calls += "F"; });
  });
  EXPECT_EQ(calls, "TF");
  reactivate(trigger);
  EXPECT_EQ(calls, "TFF");
  EXPECT_EQ(engine::Preferences::getInt("Tutorial", -1), 0);
}

// A flag that has not read its key holds no stored value yet. If setValue compared the request
// with that unread state, it could take the two as equal and skip the write. The cases cover both
// changes and a request for what is already stored.
TEST_F(LevelSideComponentsTest, SetValueBeforeTheFlagIsReadStoresTheValueAskedFor) {
  struct Case {
    int stored;
    bool asked;
  };
  for (const Case& c : {Case{1, false}, Case{0, true}, Case{1, true}}) {
    engine::Preferences::setInt("Door", c.stored);
    engine::SceneObject& o = makeObject("Flags");
    o.setActive(false);  // never activated, so neither has read its key
    auto* s = o.addComponent<PersistedFlagSceneObjectSelector>();
    auto* t = o.addComponent<PersistedFlagTrigger>();
    for (PersistedFlag* flag : {static_cast<PersistedFlag*>(s), static_cast<PersistedFlag*>(t)}) {
      flag->persistedKey = "Door";
      // Both components share the key, so it is set back here; otherwise the second would start
      // from what the first wrote.
      engine::Preferences::setInt("Door", c.stored);
      flag->setValue(c.asked);
      EXPECT_EQ(engine::Preferences::getInt("Door", -1), c.asked ? 1 : 0) << c.stored << c.asked;
    }
  }
}

TEST_F(LevelSideComponentsTest, PauseGameplayPausesWhileActive) {
  GameManager& manager = startGame(2);
  auto& pause = addLive<PauseGameplay>("Pause");
  EXPECT_TRUE(manager.paused);
  pause.object().setActive(false);
  EXPECT_FALSE(manager.paused);
}

// The boost adds to the scale and stops at 2: 1 + 1 gives 2, and 2 + 5 still gives 2.
TEST_F(LevelSideComponentsTest, ABoostFallsBackFromTwoToOneWithinAFrameOfAThirtiethOfASecond) {
  auto& booster = addLive<TimeScaleController>("Booster");
  // Fixes the length of each stepped frame, on which the expected falls below depend.
  world.clock().frameTime = 1.0f / 30.0f;
  stepFrames(1);
  EXPECT_FLOAT_EQ(booster.timeScale, 1.0f);  // from 0, clamped to the minimum
  booster.addTimeScale(1.0f);
  EXPECT_FLOAT_EQ(booster.timeScale, 2.0f);
  booster.addTimeScale(5.0f);
  EXPECT_FLOAT_EQ(booster.timeScale, 2.0f);
  stepFrames(1);
  EXPECT_FLOAT_EQ(booster.timeScale, 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  booster.cooldownDuration = 60.0f;  // a slow fall: a thirtieth per frame
  booster.addTimeScale(1.0f);
  stepFrames(1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.0f - 1.0f / 30.0f);  // the booster drives the global scale
  // Deactivating the booster midway through its fall must release the global scale at once,
  // without another frame.
  booster.object().setActive(false);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// The cases show an order of precedence. Without allowEasy no level is easy, and a story level
// isn't either, even after five failures. With dynamic difficulty off, any other level is easy.
// With it on, two failures in a row or a long last level decide: 17.0 is still short and 17.5 is
// long.
TEST_F(LevelSideComponentsTest, ALevelShouldBeEasyByTheSwitchesTheFailuresAndTheLastDuration) {
  auto& flags = addLive<FeatureFlags>("FeatureFlags");
  GameManager& manager = startGame(2);
  struct Case {
    const char* name;
    bool allowEasy, dynamic, story;
    int failsInARow;
    float lastDuration;
    bool easy;
  };
  for (const Case& c : {Case{"not allowed", false, false, false, 5, 60.0f, false},
                        Case{"dynamic difficulty off", true, false, false, 0, 0.0f, true},
                        Case{"a story level", true, false, true, 5, 60.0f, false},
                        Case{"a quick win", true, true, false, 1, 17.0f, false},
                        Case{"two failures in a row", true, true, false, 2, 0.0f, true},
                        Case{"a long last level", true, true, false, 0, 17.5f, true}}) {
    flags.allowEasyBasedOnLevelDuration = c.allowEasy;
    flags.dynamicDifficulty = c.dynamic;
    manager.numberOfLevelFailsInARow = c.failsInARow;
    PlayerSkillTracker::lastLevelDuration = c.lastDuration;
    auto* story = c.story ? manager.level->object().addComponent<StoryLevel>() : nullptr;
    EXPECT_EQ(PlayerSkillTracker::shouldLevelBeEasy(), c.easy) << c.name;
    // Removed at once, since no frame passes between cases and the next one needs the level
    // without its marker.
    if (story) engine::destroyImmediate(story);
  }
  // The duration is static and outlives the fixture, so it is put back to zero for later tests.
  PlayerSkillTracker::lastLevelDuration = 0.0f;
}

TEST_F(LevelSideComponentsTest, TheTrackerTimesALevelFromItsLoadToItsUnload) {
  auto& flags = addLive<FeatureFlags>("FeatureFlags");
  flags.dynamicDifficulty = true;
  GameManager& manager = startGame(3);
  // Copied before the advance, since a later load may stamp a new time.
  const float loadedAt = PlayerSkillTracker::levelStartTimestamp;
  EXPECT_GT(loadedAt, 0.0f);
  stepSeconds(2.0f);
  const float leftAt = engine::Time::time();
  manager.handleAdvanceLevel(false, true, false, false);
  stepFrames(3);
  // The unload comes a little after the request, hence the tolerance of a thirtieth of a second.
  EXPECT_NEAR(PlayerSkillTracker::lastLevelDuration, leftAt - loadedAt, 1.0f / 30.0f);
  PlayerSkillTracker::lastLevelDuration = 0.0f;
}

// Stored index 25 in a list of 20 shows "Level 25" and not the position 5 it wraps to. A special
// level hides the whole panel.
TEST_F(LevelSideComponentsTest, TheLevelLabelCountsOnOnceTheListHasLooped) {
  struct Case {
    int count, storedIndex;
    bool special;
    const char* shown;  // empty: hidden
  };
  for (const Case& c : {Case{20, 25, false, "Level 25"}, Case{20, 3, false, "Level 3"}, Case{20, 3, true, ""}}) {
    GameManager& manager = startGame(c.count, c.storedIndex);
    manager.level->isSpecialLevel = c.special;
    auto& panel = addLive<LevelIndexPanel>("Panel", [&](LevelIndexPanel& p) {
      p.text = makeObject("Text", &p.object()).addComponent<engine::Text>();
    });
    stepFrames(1);
    // A hidden panel counts as the empty string, so one comparison covers both outcomes.
    EXPECT_EQ(panel.object().activeSelf() ? panel.text->text : "", c.shown) << c.storedIndex;
    // Each case builds its own game, so the old one has to go first. The level is reached through
    // the manager and is therefore destroyed before it.
    engine::destroyImmediate(&manager.level->object());
    engine::destroyImmediate(&manager.object());
    engine::destroyImmediate(&panel.object());
  }
}

}  // namespace
}  // namespace vandoly
