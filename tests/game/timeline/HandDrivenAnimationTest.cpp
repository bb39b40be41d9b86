// Driving the sample character's animator by hand: to a target time, by a
// normalised value, and once on activation; every update is seen through the
// root-motion callback it hands over.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/posing/AnimationUtils.h"
#include "game/timeline/ManualAnimationUpdater.h"
#include "game/timeline/ManuallyAdvanceAnimation.h"
#include "game/timeline/NormalizedManualAnimationUpdater.h"
#include "tests/game/timeline/StickFigureScene.h"

namespace vandoly {
namespace {

// The length of every animator update.
class StepRecorder : public engine::Behaviour {
 public:
  // Each callback stores how far the clip moved since the previous one, so the list gives both the
  // number of updates and their sizes. A test must set last to the current clip time before it
  // measures, or the first entry also contains earlier movement.
  void onRootMotion() override {
    const float now = AnimationUtils::getCurrentAnimatorTime(*animator);
    steps.push_back(now - last);
    last = now;
  }
  engine::Animator* animator = nullptr;
  float last = 0.0f;
  std::vector<float> steps;
};

const engine::TypeRegistration<StepRecorder, engine::Behaviour> recorderType("HandDrivenAnimationStepRecorder",
                                                                             [](auto&) {});

class HandDrivenAnimation : public testing::StickFigureScene {
 protected:
  // The clip is started at 0 with speed 0, and the update of zero length applies that without
  // moving it. The recorder is added last, so none of this set-up reaches its list.
  HandDrivenAnimation() : figure(instantiateFigure()), animator(figure.getComponent<engine::Animator>()) {
    stepFrames(1);
    animator->play("Dance", 0, 0.0f);
    animator->setSpeed(0.0f);
    animator->update(0.0f);
    recorder = figure.addComponent<StepRecorder>();
    recorder->animator = animator;
  }
  float clipTime() const { return AnimationUtils::getCurrentAnimatorTime(*animator); }

  engine::SceneObject& figure;
  engine::Animator* animator;
  StepRecorder* recorder = nullptr;
};

// 0.4 s of clip over a duration of 0.8 s gives a multiplier of 0.5. The first advance of 0.5 moves
// the clip by 0.25. The second would bring it to 0.5, so it is cut to the 0.15 that is left. The
// finished flag is set at once, but the listeners are told only in a later frame.
TEST_F(HandDrivenAnimation, TheManualUpdaterStopsExactlyAtItsTargetAndTellsItsListenersOnceAFrameLater) {
  auto* updater = makeObject("Updater").addComponent<ManualAnimationUpdater>();
  updater->animator = animator;
  updater->targetTime = 0.4f;
  updater->duration = 0.8f;
  int finished = 0;
  updater->finishListeners.add([&] { ++finished; });
  stepFrames(2);  // its start waits a frame, then freezes the animator
  EXPECT_FALSE(animator->enabled());
  EXPECT_FLOAT_EQ(updater->timeMultipier, 0.5f);
  // The fixture left the speed at 0, so it is raised before the clip is advanced by hand.
  animator->setSpeed(1.0f);
  recorder->steps.clear();
  recorder->last = clipTime();
  const float before = clipTime();
  updater->advanceAnimation(0.5f);
  EXPECT_NEAR(clipTime() - before, 0.25f, 1e-5f);  // half speed
  updater->advanceAnimation(0.5f);                 // would pass the target
  EXPECT_NEAR(clipTime() - before, 0.4f, 1e-5f);
  EXPECT_TRUE(updater->finished);
  EXPECT_EQ(finished, 0);
  updater->advanceAnimation(0.5f);
  EXPECT_EQ(recorder->steps.size(), 2u);  // nothing once finished
  stepFrames(2);
  EXPECT_EQ(finished, 1);
}

// With no duration there is no pace to follow, so even an advance of 0 s carries the clip the
// whole 0.3 s to its target.
TEST_F(HandDrivenAnimation, AManualUpdaterWithoutDurationReachesItsTargetOnTheFirstAdvance) {
  auto* updater = makeObject("Updater").addComponent<ManualAnimationUpdater>();
  updater->animator = animator;
  updater->targetTime = 0.3f;
  stepFrames(2);
  animator->setSpeed(1.0f);
  const float before = clipTime();
  updater->advanceAnimation(0.0f);
  EXPECT_NEAR(clipTime() - before, 0.3f, 1e-5f);
  EXPECT_TRUE(updater->finished);
}

// The value passed in is a fraction of the duration: 0.5 of 0.3 s is 0.15 s, played as three
// updates of 0.05 s. totalUpdatedTime remembers what has been played, so a later 0.2 (0.06 s) lies
// behind it and causes no update.
TEST_F(HandDrivenAnimation, TheNormalizedUpdaterAdvancesInSlicesOfAtMostAFiftiethAndLeavesTheAnimatorFrozen) {
  auto* updater = makeObject("Updater").addComponent<NormalizedManualAnimationUpdater>();
  updater->animator = animator;
  updater->animationName = "Dance";
  stepFrames(2);
  EXPECT_FLOAT_EQ(updater->duration, 2.0f);
  // The updater takes the clip's 2 s as its duration when it starts, so the shorter value has to
  // be written after those frames.
  updater->duration = 0.3f;
  recorder->steps.clear();
  recorder->last = clipTime();
  updater->setTime(0.5f);
  ASSERT_EQ(recorder->steps.size(), 3u);
  for (float step : {recorder->steps[0], recorder->steps[1]}) EXPECT_NEAR(step, 0.05f, 1e-5f);
  EXPECT_NEAR(recorder->steps[2], 0.05f, 1e-5f);
  EXPECT_NEAR(updater->totalUpdatedTime, 0.15f, 1e-5f);
  EXPECT_EQ(animator->speed(), 0.0f);
  updater->setTime(0.2f);  // backwards only leaves it frozen
  EXPECT_EQ(recorder->steps.size(), 3u);
  EXPECT_EQ(animator->speed(), 0.0f);
}

// Half of the 2 s clip is 1 s, reached in ten updates of 0.1 s. All of them happen inside
// setActive(true), with no frame stepped.
TEST_F(HandDrivenAnimation, ManuallyAdvancingANormalizedTimeInterpolatesInSlicesOfATenth) {
  engine::SceneObject& holder = makeObject("Advance");
  // The object stays off while the fields are filled in, because the advance runs once, on
  // activation, with whatever they hold then.
  holder.setActive(false);
  auto* advance = holder.addComponent<ManuallyAdvanceAnimation>();
  advance->animator = animator;
  advance->animationName = "Dance";
  advance->normalized = true;
  advance->time = 0.5f;
  advance->interpolateTime = true;
  animator->setSpeed(1.0f);
  recorder->steps.clear();
  recorder->last = clipTime();
  holder.setActive(true);
  EXPECT_FLOAT_EQ(advance->animationDuration, 2.0f);
  ASSERT_EQ(recorder->steps.size(), 10u);
  for (float step : recorder->steps) EXPECT_NEAR(step, 0.1f, 1e-5f);
}

// No length can be read for the unknown name, so the 0.4 s already in animationDuration is used:
// 0.25 of it is 0.1 s. interpolateTime is not set here, and the clip moves in a single update.
TEST_F(HandDrivenAnimation, ManuallyAdvancingAnUnknownClipKeepsThePreviousDurationAndSaysSo) {
  engine::SceneObject& holder = makeObject("Advance");
  holder.setActive(false);
  auto* advance = holder.addComponent<ManuallyAdvanceAnimation>();
  advance->animator = animator;
  advance->animationName = "Fly";
  advance->normalized = true;
  advance->time = 0.25f;
  advance->animationDuration = 0.4f;
  animator->setSpeed(1.0f);
  recorder->steps.clear();
  recorder->last = clipTime();
  holder.setActive(true);
  EXPECT_TRUE(log.contains(std::string(AnimationUtils::kMissingClipWarning) + "Fly"));
  ASSERT_EQ(recorder->steps.size(), 1u);
  EXPECT_NEAR(recorder->steps[0], 0.1f, 1e-5f);
}

}  // namespace
}  // namespace vandoly
