// The rewind after the player's failure: where it runs back to, what it
// freezes, and how play resumes.
#include <gtest/gtest.h>

#include <string>

#include "game/timeline/EnemyTimelineUpdater.h"
#include "game/timeline/StepObstacle.h"
#include "game/timeline/TimelineProgressSlider.h"
#include "tests/game/timeline/StepLevelFixture.h"

namespace vandoly {
namespace {

class TimelineRewindTest : public testing::StepLevelFixture {
 protected:
  TimelineRewindTest() { switches->allowDying.setEnabled(true); }

  TimelineProgressSlider* slider() const { return root.getComponent<TimelineProgressSlider>(); }
  // The player fails where it stands, and the rewind takes its first frame.
  void failHere(StepObstacle* obstacle = nullptr) {
    FailureContext context;
    context.obstacle = obstacle;
    player->die(std::move(context));
    stepFrames(1);
  }
  // Resumes and runs until the rewind is gone; false when it never ends.
  bool runBack() {
    slider()->resume();
    for (int n = 0; n < 200 && slider(); ++n) stepFrames(1);
    return slider() == nullptr;
  }
  float playerSeconds() const { return timeline->getGlobalTime(); }
};

struct TargetCase {
  const char* name;
  enum Point { None, Held, Passed } point;
  float hitAt;  // seconds; for a held point, its sliding start
  float obstacleToTime;
  float obstacleBySeconds;
  float expectedEnd;  // the player's global time after the run-back
};

class RewindTargetTest : public TimelineRewindTest, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(RewindTargetTest, ThePlayerRunsBackToItsTarget) {
  const TargetCase& c = GetParam();
  startLevel();
  if (c.point != TargetCase::None) {
    placeAt(kWindowStart - 0.01f);
    ASSERT_EQ(framesUntilHeld(1), 1);
    for (int n = 0; n < 100 && !point->slidersCreated; ++n) stepFrames(1);
    ASSERT_GT(playerSeconds(), kSlidingStart - 0.05f) << "at the point's inputs";
    if (c.point == TargetCase::Passed) {
      updater->forceAdvanceBreakpoint();
      stepFrames(1);
      placeAt(c.hitAt);
    }
  } else {
    placeAt(c.hitAt);
  }
  updater->autoplay = false;  // the playhead stays where the rewind leaves it
  auto& obstacleObject = makeObject("Obstacle");
  obstacleObject.setActive(false);
  auto* obstacle = obstacleObject.addComponent<StepObstacle>();
  obstacle->forceRewindToGlobalTimeWhenHit = c.obstacleToTime;
  obstacle->forceRewindBySeconds = c.obstacleBySeconds;
  failHere(obstacle);
  ASSERT_NE(slider(), nullptr);
  ASSERT_TRUE(runBack());
  EXPECT_NEAR(playerSeconds(), c.expectedEnd, 2e-3f);
  EXPECT_FALSE(player->dead);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, RewindTargetTest,
    ::testing::Values(TargetCase{"NoStepPointGoesBackOneSecond", TargetCase::None, 1.5f, 0.0f, 0.0f, 0.5f},
                      TargetCase{"AnEarlyHitStopsAtTheStart", TargetCase::None, 0.5f, 0.0f, 0.0f, 0.0f},
                      TargetCase{"AHeldStepGoesBeforeItsStart", TargetCase::Held, 2.5f, 0.0f, 0.0f, 1.25f},
                      TargetCase{"AJustPassedStepCountsToo", TargetCase::Passed, 3.2f, 0.0f, 0.0f, 1.25f},
                      TargetCase{"TheObstacleForcesATime", TargetCase::None, 1.8f, 0.2f, 0.0f, 0.2f},
                      TargetCase{"AForcedTimeOfZeroLeavesTheSeconds", TargetCase::None, 1.8f, 0.0f, 1.5f, 0.3f},
                      TargetCase{"AForcedTargetStillRunsBackOneSecond", TargetCase::None, 1.8f, 1.5f, 0.0f, 0.8f}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST_F(TimelineRewindTest, ThePlayerFreezesUntilResumedAndResumesOnce) {
  startLevel();
  placeAt(1.5f);
  int rewinds = 0, resumes = 0;
  player->rewindTimeListeners.add([&] { ++rewinds; });
  player->resumeListeners.add([&](PlayerCharacter*) { ++resumes; });
  failHere();
  ASSERT_NE(slider(), nullptr);
  EXPECT_FALSE(updater->autoplay);
  stepSeconds(1.0f);
  EXPECT_FLOAT_EQ(playerSeconds(), 1.5f) << "frozen while the rewind waits";

  slider()->resume();
  stepSeconds(1.0f);
  EXPECT_TRUE(player->dead);
  EXPECT_NEAR(slider()->resumeProgress, 0.5f, 0.02f) << "in-out-sine: half way at half time";
  EXPECT_NEAR(playerSeconds(), 1.0f, 0.02f);
  slider()->resume();  // ignored
  EXPECT_EQ(rewinds, 1);
  stepSeconds(1.1f);
  EXPECT_EQ(slider(), nullptr);
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(player->dead);
  EXPECT_TRUE(updater->autoplay) << "its own flag back";
  const float resumedAt = playerSeconds();
  stepFrames(5);
  EXPECT_GT(playerSeconds(), resumedAt);
}

TEST_F(TimelineRewindTest, AFingerDrivenPlayerRestartsFromAStandstillAndFollowsTheFinger) {
  for (bool fingerDown : {true, false}) {
    SCOPED_TRACE(fingerDown ? "finger down" : "finger up");
    if (!timeline) startLevel();
    updater->autoplayWhenTouchDown = true;
    updater->handleTouchToggled(true);
    stepFrames(10);
    placeAt(1.5f);
    failHere();
    updater->touchDown = fingerDown;  // the finger as it is when play resumes
    slider()->resume();
    while (slider()) stepFrames(1);
    EXPECT_TRUE(updater->autoplayWhenTouchDown);
    EXPECT_TRUE(updater->autoplay);
    EXPECT_LT(updater->timeScale, 0.2f) << "from a standstill";
    stepSeconds(0.6f);
    EXPECT_NEAR(updater->timeScale, fingerDown ? 1.0f : updater->slowMoTimeScale, 1e-3f);
  }
}

// The player's sequence with an enemy that starts at 2 s and an ambient
// loop that does not depend on the player.
class RewindFollowersTest : public TimelineRewindTest {
 protected:
  RewindFollowersTest() {
    switches->ik.setEnabled(false);
    enemyUpdater = follower<EnemyTimelineUpdater>("Enemy", 2.0f);
    ambient = follower<EnemyTimelineUpdater>("Ambient", 0.0f, 30.0f);
    ambient->dependsOnPlayer = false;
  }
  template <typename Updater>
  Updater* follower(const std::string& name, float enableAt, float seconds = 8.0f) {
    auto& holder = makeObject(name, &levelObject);
    auto& followed = *holder.addComponent<StepSequence>();
    addStep(name + "Step", seconds, &holder);
    auto* u = makeObject(name + "Updater", &holder).template addComponent<Updater>();
    u->stepSequence = &followed;
    u->autoplay = true;
    u->globalTimeToEnable = enableAt;
    return u;
  }
  float seconds(StepTimelineUpdater* u) const { return u->timeline()->getGlobalTime(); }

  EnemyTimelineUpdater* enemyUpdater = nullptr;
  EnemyTimelineUpdater* ambient = nullptr;
};

TEST_F(RewindFollowersTest, EnemiesGoToTheirTimeForThePlayersTargetAndOthersPlayOn) {
  struct Case {
    float hitAt;
    float enemyAfter;  // seconds of the enemy's timeline after the run-back
  };
  // Not yet enabled at the player's target (1.8 s): back to its start. Enabled
  // (target 3 s): to the time it had when the player was there.
  for (const Case& c : {Case{2.8f, 0.0f}, Case{4.0f, 1.0f}}) {
    SCOPED_TRACE(c.hitAt);
    if (!timeline) startLevel();
    while (playerSeconds() < c.hitAt) stepFrames(1);
    updater->autoplay = false;
    failHere();
    const float ambientAtHit = seconds(ambient);
    const float enemyAtHit = seconds(enemyUpdater);
    stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(seconds(enemyUpdater), enemyAtHit) << "frozen";
    ASSERT_TRUE(runBack());
    EXPECT_NEAR(seconds(enemyUpdater), c.enemyAfter, 0.05f);
    EXPECT_NEAR(seconds(ambient), ambientAtHit + 0.5f + TimelineProgressSlider::kRunBackSeconds, 0.05f)
        << "it never stopped";
    updater->autoplay = true;
  }
}

}  // namespace
}  // namespace vandoly
