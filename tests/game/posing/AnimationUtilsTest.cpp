// Posing the sample character by hand: the fixed 0.05 s stepping (seen
// through the root-motion callback every update hands over), the frozen pose
// after it, supplementing a shortfall, and the clip lookups.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "game/posing/AnimationUtils.h"
#include "game/posing/CachedPoseLevelGenerator.h"
#include "tests/game/timeline/StickFigureScene.h"

namespace vandoly {
namespace {

// Records the clip time after each animator update.
class UpdateRecorder : public engine::Behaviour {
 public:
  // Reads the clip position at the moment of the callback, so an entry is the time reached by that
  // update, not the update's length.
  void onRootMotion() override { times.push_back(AnimationUtils::getCurrentAnimatorTime(*animator)); }
  engine::Animator* animator = nullptr;
  std::vector<float> times;

  // Turns the recorded positions into step lengths by subtracting neighbours: 0.05, 0.10, 0.12
  // become 0.05, 0.05, 0.02. The first is measured from 0, so it is a true step length only if the
  // clip stood at 0 when recording began.
  std::vector<float> steps() const {
    std::vector<float> out;
    float last = 0.0f;
    for (float t : times) {
      out.push_back(t - last);
      last = t;
    }
    return out;
  }
};

const engine::TypeRegistration<UpdateRecorder, engine::Behaviour> recorderType("AnimationUtilsUpdateRecorder",
                                                                               [](auto&) {});

class AnimationUtilsTest : public testing::StickFigureScene {
 protected:
  AnimationUtilsTest() : figure(instantiateFigure()), animator(figure.getComponent<engine::Animator>()) {
    recorder = figure.addComponent<UpdateRecorder>();
    recorder->animator = animator;
    stepFrames(1);
    // Walk is put at time 0 and a zero-length update makes the jump take effect. That update
    // reaches the recorder too, so the times are cleared last and a test body starts with an empty
    // list.
    animator->play("Walk", 0, 0.0f);
    animator->update(0.0f);
    recorder->times.clear();
  }

  // On a size mismatch ASSERT_EQ returns from this helper before the loop can index past the
  // shorter list, but the calling test carries on.
  void expectSteps(const std::vector<float>& expected) {
    const std::vector<float> steps = recorder->steps();
    ASSERT_EQ(steps.size(), expected.size());
    for (size_t i = 0; i < steps.size(); ++i) EXPECT_NEAR(steps[i], expected[i], 1e-5f) << "update " << i;
  }

  // The constructor initialises animator from figure, and members are initialised in declaration
  // order, so figure has to stay first.
  engine::SceneObject& figure;
  engine::Animator* animator;
  UpdateRecorder* recorder = nullptr;
};

TEST_F(AnimationUtilsTest, AdvancingByTimeUpdatesInStepsOfAtMostAFifthOfATenthAndFreezes) {
  AnimationUtils::advanceAnimationByTime(*animator, 0.12f);
  expectSteps({0.05f, 0.05f, 0.02f});
  EXPECT_EQ(animator->speed(), 0.0f);
  EXPECT_NEAR(AnimationUtils::getCurrentAnimatorTime(*animator), 0.12f, 1e-5f);

  recorder->times.clear();
  stepFrames(3);
  EXPECT_NEAR(AnimationUtils::getCurrentAnimatorTime(*animator), 0.12f, 1e-5f) << "the pose stays frozen";
}

TEST_F(AnimationUtilsTest, AdvancingByNormalizedTimeCountsLengthsOfTheNamedClip) {
  // Walk is 1 s long, so half its length is 0.5 s, reached in 0.5 / 0.05 = 10 updates.
  AnimationUtils::advanceAnimationByNormalizedTime(*animator, "Walk", 0.5f, false);
  EXPECT_NEAR(AnimationUtils::getCurrentAnimatorTime(*animator), 0.5f, 1e-5f);
  EXPECT_EQ(recorder->times.size(), 10u);
  EXPECT_EQ(animator->speed(), 0.0f);
  EXPECT_NEAR(AnimationUtils::getCurrentAnimatorNormalizedTime(*animator), 0.5f, 1e-5f);
}

TEST_F(AnimationUtilsTest, SupplementingAdvancesAShortfallOfTheStateAgain) {
  // A state at half speed reaches only half of what was asked.
  for (engine::AnimatorState& state : animator->controller->states)
    if (state.name == "Walk") state.speed = 0.5f;
  animator->setController(animator->controller.get());
  for (bool supplement : {false, true}) {
    // Both passes restart Walk at 0, or the time reached by the first would count towards the
    // second.
    animator->play("Walk", 0, 0.0f);
    animator->update(0.0f);
    AnimationUtils::advanceAnimationByNormalizedTime(*animator, "Walk", 0.5f, supplement);
    // Without: 0.5 s at half speed. With: the missing 0.25 s advanced once more.
    EXPECT_NEAR(AnimationUtils::getCurrentAnimatorTime(*animator), supplement ? 0.375f : 0.25f, 1e-5f);
  }
}

TEST_F(AnimationUtilsTest, AMissingClipHasNoDurationAndIsReported) {
  EXPECT_EQ(AnimationUtils::getAnimationDuration(*animator, "Kick"), 1.0f);
  EXPECT_EQ(AnimationUtils::getAnimationDuration(*animator, "Idle"), 2.0f);
  EXPECT_EQ(AnimationUtils::getAnimationDuration(*animator, "Moonwalk"), 0.0f);
  EXPECT_TRUE(
      log.contains("Animation not found when trying to get duration for manually advancing animation: Moonwalk"));

  log.clear();
  // Half of a zero duration is 0 s, so no update runs, even with supplementing on, yet the
  // animator still ends up frozen.
  AnimationUtils::advanceAnimationByNormalizedTime(*animator, "Moonwalk", 0.5f, true);
  EXPECT_TRUE(recorder->times.empty()) << "nothing to advance";
  EXPECT_EQ(animator->speed(), 0.0f);
}

TEST_F(AnimationUtilsTest, ReadsThePlayingClipAndHashesStateNames) {
  // On the 1 s Walk this is one whole loop and a quarter, and the normalized time is 1.25 and not
  // wrapped to 0.25.
  AnimationUtils::advanceAnimationByTime(*animator, 1.25f);
  EXPECT_EQ(AnimationUtils::getCurrentAnimatorClipName(*animator), "Walk");
  EXPECT_NEAR(AnimationUtils::getCurrentAnimatorNormalizedTime(*animator), 1.25f, 1e-4f) << "whole loops count";
  // The full-path hash includes the layer name and the short one leaves it out, so the two strings
  // are not interchangeable.
  EXPECT_EQ(AnimationUtils::getHash("Base Layer.Walk"), animator->currentStateInfo().fullPathHash);
  EXPECT_EQ(AnimationUtils::getHash("Walk"), animator->currentStateInfo().shortNameHash);
}

TEST_F(AnimationUtilsTest, ThePoseGeneratorPosesThroughTheSameStepping) {
  CachedPoseLevelGenerator::setAnimatorPose(*animator, "Walk", 0.12f);
  const std::vector<float> steps = recorder->steps();
  // The generator restarts the state itself, which adds one recorded entry ahead of the three
  // steps for 0.12 s. That entry is steps[0], so the step lengths are checked from index 1.
  ASSERT_EQ(steps.size(), 4u) << "the jump to the state's start, then the steps";
  EXPECT_NEAR(steps[1], 0.05f, 1e-5f);
  EXPECT_NEAR(steps[2], 0.05f, 1e-5f);
  EXPECT_NEAR(steps[3], 0.02f, 1e-5f);
  EXPECT_EQ(animator->speed(), 0.0f);
}

}  // namespace
}  // namespace vandoly
