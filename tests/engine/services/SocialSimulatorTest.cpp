/*
 * Steps a test world frame by frame and checks when the simulated social service calls back, what
 * its switches record and which calls it turns down. The callbacks handed over by the fixture
 * count completions and collect visibility changes. Completion arrives in a later frame, so a test
 * has to step the world before it looks for the result.
 */
#include "engine/services/SocialSimulator.h"

#include <gtest/gtest.h>

#include "tests/support/WorldTest.h"

namespace engine {
namespace {

class SocialSimulatorTest : public testing::WorldTest {
 protected:
  // The world belongs to the base class, so it already exists when this reference is bound.
  SocialSimulator& social = SocialSimulator::of(world);
  int completions = 0;
  std::vector<bool> visibility;

  void initialize() {
    social.initialize([this] { ++completions; }, [this](bool shown) { visibility.push_back(shown); });
  }
};

TEST_F(SocialSimulatorTest, TheCurrentServiceIsTheRunningWorldsSimulator) {
  EXPECT_EQ(&Social::current(), static_cast<Social*>(&social));
}

TEST_F(SocialSimulatorTest, InitialisationCompletesInALaterFrameAfterItsDelay) {
  social.settings.initializeDelaySeconds = 0.5f;
  initialize();
  EXPECT_EQ(completions, 0);
  EXPECT_FALSE(social.isInitialized());
  // At 60 frames a second the delay of 0.5 s is 30 frames: 29 leave the service pending and the
  // next one completes it.
  stepFrames(29);
  EXPECT_EQ(completions, 0);
  world.step();  // 0.5 s
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(social.isInitialized());
  stepFrames(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(SocialSimulatorTest, AFailedInitialisationStillCallsBackAndRefusesActivation) {
  social.settings.initializeSucceeds = false;
  initialize();
  world.step();
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(social.isInitialized());
  social.activateApp();
  // The refused call leaves only a log line; the counter must not move.
  EXPECT_EQ(social.activateAppCalls(), 0);
  EXPECT_TRUE(log.contains("Social: activate app before initialisation (ignored)"));
}

TEST_F(SocialSimulatorTest, SwitchesStartOffAndAreRecorded) {
  EXPECT_FALSE(social.advertiserTrackingEnabled());
  EXPECT_FALSE(social.automaticAppEventsEnabled());
  initialize();
  world.step();
  social.activateApp();
  social.setAdvertiserTrackingEnabled(true);
  social.setAutomaticAppEventsEnabled(true);
  EXPECT_EQ(social.activateAppCalls(), 1);
  EXPECT_TRUE(social.advertiserTrackingEnabled());
  EXPECT_TRUE(social.automaticAppEventsEnabled());
  EXPECT_TRUE(log.contains("Social: advertiser tracking on"));
  EXPECT_TRUE(log.contains("Social: automatic app events on"));
}

TEST_F(SocialSimulatorTest, ItsOwnScreenHidesAndShowsTheGame) {
  initialize();
  social.showOwnScreen(true);
  social.showOwnScreen(false);
  // The flag says whether the game is visible, so opening the service's screen reports false and
  // closing it reports true.
  EXPECT_EQ(visibility, (std::vector<bool>{false, true}));
}

TEST_F(SocialSimulatorTest, ASecondInitialiseWhilePendingCompletesOnceWithTheNewCallback) {
  social.settings.initializeDelaySeconds = 1.0f;
  int first = 0;
  social.initialize([&] { ++first; }, nullptr);
  stepSeconds(0.5f);
  initialize();
  // This reaches 1.0 s after the first call but only 0.5 s after the second, so the second call
  // replaces the callback without restarting the delay.
  stepSeconds(0.5f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(social.initializeCalls(), 2);
}

}  // namespace
}  // namespace engine
