// The components that end a level: the completion cut scene and its
// celebration spots, FinishLevel, FailLevel and the failure behaviour, on a
// step level loaded by a game manager; and the rule that a level instance
// completes once and a failed level never completes.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneHost.h"
#include "game/flow/FailLevel.h"
#include "game/flow/FailLevelFailureBehavior.h"
#include "game/flow/FinishLevel.h"
#include "game/flow/LevelCompletionCutScene.h"
#include "game/timeline/StepRunnerLevel.h"
#include "tests/game/flow/LoopFixture.h"

namespace vandoly {
namespace {

using Celebration = LevelCompletionCelebration::CelebrationType;

// Each test starts with L1 loaded and started. Its "Completion", "Finish" and "Fail" segments are
// inactive, so nothing ends the level until a test activates one of them. `level` points at the
// current instance only: a restart makes another, and the pointer has to be fetched again.
class LevelCompletionTest : public testing::LoopFixture {
 protected:
  LevelCompletionTest() {
    writeList(2);
    writeScreens();
    content.write("Fx/Confetti.json", R"({"components": []})");
    content.write("Fx/Hearts.json", R"({"components": []})");
    // Level 1 is a step level: a celebration spot, and inactive segments and
    // components that a test switches on.
    content.write("Levels/L1.json", R"({"components": [{"type": "StepRunnerLevel", "fields": {"runner": false}}],
      "children": [
        {"name": "Spot", "components": [{"type": "LevelCompletionCelebration",
          "fields": {"normalEffectTemplate": "res:Fx/Confetti", "loveEffectTemplate": "res:Fx/Hearts"}}]},
        {"name": "Completion", "active": false, "components": [{"type": "LevelCompletionCutScene"}]},
        {"name": "Finish", "active": false, "components": [{"type": "FinishLevel"}]},
        {"name": "Fail", "active": false, "components": [{"type": "FailLevel", "fields": {"delay": 0.5}}]}]})");
    // The content must be written by now, as the game reads its list, screens and levels from it.
    // settle() then lets the first load end, so that manager->level exists when it is cast below.
    manager = &makeGame();
    settle();
    manager->handleLevelStarted();
    level = dynamic_cast<StepRunnerLevel*>(manager->level.get());
  }

  template <typename T>
  T* part(const std::string& name) const {
    // find() also reaches inactive children, which lets a test set the fields of a segment before
    // activating it. The name must exist in L1, since the result is not checked.
    return level->transform().find(name)->object().getComponent<T>();
  }
  void activate(const std::string& name) { level->transform().find(name)->object().setActive(true); }
  // Name of the first effect under the celebration spot, or an empty string while nothing has been
  // spawned.
  std::string confetti() const {
    const engine::Transform* spot = level->transform().find("Spot");
    return spot->childCount() ? spot->child(0)->object().name() : "";
  }
  // Level reports ("Completed", "Failed") issued so far.
  int reported(const std::string& report) const { return log.count("Issuing Level " + report + " analytics event"); }
  std::string screen() const { return screenName(*manager); }

  GameManager* manager = nullptr;
  StepRunnerLevel* level = nullptr;
};

// The expected frames follow from 60 steps per second: 0.5 s is 30 frames and 1.5 s is 90. A delay
// of zero still costs one frame, so finish, confetti and screen never share a frame.
TEST_F(LevelCompletionTest, TheCutSceneFinishesCelebratesAndCompletesInOrderAFrameApartEvenWithoutDelays) {
  struct Case {
    float confettiDelay, completionDelay;
    int framesToConfetti, framesToScreen;  // from the finish, and from the confetti
    int slack;                             // frames a timed wait may round by
  };
  for (const Case& c : {Case{0.0f, 0.0f, 1, 1, 0}, Case{0.0f, 1.5f, 1, 90, 1}, Case{0.5f, 1.5f, 30, 90, 1}}) {
    SCOPED_TRACE(c.confettiDelay + c.completionDelay);
    auto* cutScene = part<LevelCompletionCutScene>("Completion");
    cutScene->delayBeforeShowingConfetti = c.confettiDelay;
    cutScene->delayBeforeCompletion = c.completionDelay;
    activate("Completion");
    // The segment may need a few frames to finish the level after its activation; three are
    // allowed before the assertion gives up.
    int frame = 0;
    while (!level->finished && frame++ < 3) stepFrames(1);
    ASSERT_TRUE(level->finished);
    int confettiFrame = -1, screenFrame = -1;
    // Each pass looks first and steps afterwards, so n is the number of frames since the finish
    // was seen. The loop ends once the screen is there, or three frames past the expected total,
    // 123 for the last case; a step that never came leaves its -1 and fails the checks below.
    for (int n = 0; n <= c.framesToConfetti + c.framesToScreen + 3 && screenFrame < 0; ++n) {
      if (confettiFrame < 0 && !confetti().empty()) confettiFrame = n;
      if (screen() == "Complete(Clone)") screenFrame = n;
      stepFrames(1);
    }
    EXPECT_NEAR(confettiFrame, c.framesToConfetti, c.slack);
    EXPECT_NEAR(screenFrame - confettiFrame, c.framesToScreen, c.slack);
    EXPECT_EQ(confetti(), "Confetti(Clone)");
    EXPECT_EQ(reported("Completed"), 1);

    manager->handleRestartGame(false, false);  // a fresh instance for the next case
    settle();
    manager->handleLevelStarted();
    level = dynamic_cast<StepRunnerLevel*>(manager->level.get());
    // The next case again expects exactly one completion report, so the reports of this one must
    // go.
    log.clear();
  }
}

// Three requests reach the manager, one from the finish hook and two made directly. One is
// reported and counted in the row of successes, the other two only leave the "already handled"
// line.
TEST_F(LevelCompletionTest, ALevelInstanceCompletesOnceWhoeverAsks) {
  level->finishLevelWithSuccess();  // the finish hook asks
  manager->handleLevelComplete(true);
  manager->handleLevelComplete(true);
  stepFrames(2);
  EXPECT_EQ(reported("Completed"), 1);
  EXPECT_EQ(manager->numberOfLevelSuccessesInARow, 1);
  EXPECT_EQ(log.count("completion of L1(Clone) already handled, request ignored"), 2);
}

// The cut scene is switched on after the level has failed. Two seconds of play give it time to
// act, yet no confetti and no completion report may appear.
TEST_F(LevelCompletionTest, AFailedLevelReportsOnlyItsFailureAndIsNotCelebrated) {
  level->finishLevelWithFailure();
  activate("Completion");  // reached after the failure
  stepSeconds(2.0f);
  EXPECT_EQ(screen(), "Over(Clone)");
  EXPECT_EQ(reported("Failed"), 1);
  EXPECT_EQ(reported("Completed"), 0);
  EXPECT_EQ(manager->numberOfLevelSuccessesInARow, 0);
  EXPECT_EQ(confetti(), "");
}

TEST_F(LevelCompletionTest, ACelebrationSpotSpawnsTheEffectOfItsType) {
  auto* spot = part<LevelCompletionCelebration>("Spot");
  for (const auto& [type, effect] : {std::pair{Celebration::None, ""}, std::pair{Celebration::Love, "Hearts(Clone)"},
                                     std::pair{Celebration::Normal, "Confetti(Clone)"}}) {
    spot->celebrate(type);
    EXPECT_EQ(confetti(), effect);
    // confetti() reads child 0, so the effect has to be gone at once or the next type would be
    // checked against the old one. For None there is no child to destroy.
    if (spot->transform().childCount()) engine::destroyImmediate(&spot->transform().child(0)->object());
  }
}

// Success decides between the two result screens, and both leave the index at 1. With advanceLevel
// the level change starts directly, without the complete screen, and the index becomes 2.
TEST_F(LevelCompletionTest, FinishLevelEndsItsLevelAsSet) {
  struct Case {
    bool success, advance;
    const char* screen;
    int levelIndex;
  };
  for (const Case& c : {Case{false, false, "Over(Clone)", 1}, Case{true, false, "Complete(Clone)", 1},
                        Case{true, true, "none", 2}}) {
    SCOPED_TRACE(std::string(c.screen));
    auto* finish = part<FinishLevel>("Finish");
    finish->finishWithSuccess = c.success;
    finish->advanceLevel = c.advance;
    activate("Finish");
    stepFrames(2);
    EXPECT_TRUE(level->finished);
    // When advancing, a running level change stands for "none". If none is running, the name of
    // the actual screen is compared instead and shows up in the failure message.
    EXPECT_EQ(c.advance ? std::string(manager->isLevelChangeRunning() ? "none" : screen()) : screen(), c.screen);
    settle();
    EXPECT_EQ(manager->levelIndex, c.levelIndex);
    manager->levelIndex = 1;
    manager->handleRestartGame(false, false);
    settle();
    manager->handleLevelStarted();
    level = dynamic_cast<StepRunnerLevel*>(manager->level.get());
  }
}

// The object has no parent, so FinishLevel finds no level above it. It must not fall back on the
// one loaded in the same scene.
TEST_F(LevelCompletionTest, FinishLevelOutsideAnyLevelDoesNothing) {
  testing::addLive<FinishLevel>("Loose", [](FinishLevel& f) { f.finishWithSuccess = true; });
  stepFrames(2);
  EXPECT_FALSE(level->finished);
  EXPECT_EQ(reported("Completed"), 0);
}

// With a delay of 0.5 s the level is still open at 0.45 s and has failed by 0.55 s. The second
// half calls the behaviour directly on a fresh instance; the log is not cleared in between, so its
// report is the second "Failed".
TEST_F(LevelCompletionTest, FailLevelFailsAfterItsDelayAndTheFailureBehaviourFailsTheWholeLevel) {
  activate("Fail");
  stepSeconds(0.45f);
  EXPECT_FALSE(level->finished);
  stepSeconds(0.1f);
  EXPECT_TRUE(level->finishedWithFailure);
  EXPECT_EQ(screen(), "Over(Clone)");
  EXPECT_EQ(reported("Completed"), 0);

  manager->handleRestartGame(false, false);
  settle();
  level = dynamic_cast<StepRunnerLevel*>(manager->level.get());
  auto* behaviour = level->object().addComponent<FailLevelFailureBehavior>();
  FailureContext context;
  behaviour->fail(context);
  EXPECT_TRUE(level->finishedWithFailure);
  EXPECT_EQ(reported("Failed"), 2);
}

}  // namespace
}  // namespace vandoly
