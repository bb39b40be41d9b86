// The sample sequence content/Sequences/StickFigureSteps: the sample
// character's clips as steps (Idle cut to its first half, two walk cycles
// along a 2 m path, CombatIdle, Kick), posed at exact global times and
// compared with the clips sampled directly.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/KeySampler.h"
#include "engine/core/Instantiate.h"
#include "engine/math/Rotation.h"
#include "game/timeline/AnimationMetaData.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/Timeline.h"
#include "tests/game/timeline/StickFigureScene.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Quat;
using engine::Vec3;

constexpr float kDegrees = 0.01f;

class SampleSequence : public testing::StickFigureScene {
 protected:
  SampleSequence() {
    // The template is inactive so that the character can be placed under it
    // before the sequence wakes up and looks for its animator.
    root = engine::instantiate(loadTemplate("Sequences/StickFigureSteps"));
    character = &instantiateFigure(root);
    root->setActive(true);
    stepFrames(1);  // the sequence lays its steps out on start
    sequence = root->getComponent<StepSequence>();
    animator = character->getComponent<engine::Animator>();
  }

  Step& step(const std::string& name) { return *root->transform().find(name)->object().getComponent<Step>(); }
  Quat boneRotation(const std::string& path) const { return character->transform().find(path)->localRotation(); }

  void poseAt(float globalSeconds) {
    sequence->timeline->setTime(globalSeconds, false, false);
    animator->update(0.0f);
  }

  engine::SceneObject* root = nullptr;
  engine::SceneObject* character = nullptr;
  StepSequence* sequence = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(SampleSequence, LaysTheStepsEndToEndInGlobalSeconds) {
  ASSERT_NE(sequence, nullptr);
  EXPECT_FLOAT_EQ(sequence->duration, 5.0f);
  struct Expected {
    const char* name;
    float start, end;
  };
  const Expected expected[] = {{"Idle", 0, 1}, {"Walk", 1, 3}, {"CombatIdle", 3, 4}, {"Kick", 4, 5}};
  const std::vector<Step*> chain = sequence->getSteps();
  ASSERT_EQ(chain.size(), 4u);
  for (size_t i = 0; i < chain.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_EQ(chain[i]->object().name(), expected[i].name);
    EXPECT_FLOAT_EQ(chain[i]->globalTimeStart, expected[i].start);
    EXPECT_FLOAT_EQ(chain[i]->globalTimeEnd, expected[i].end);
  }
  EXPECT_TRUE(log.entries().empty());
}

TEST_F(SampleSequence, PosesEachClipAtTheStepTimeUnderThePlayhead) {
  struct Case {
    float globalSeconds;
    const char* stepAndClip;
    float clipSeconds;
  };
  // Walk lasts 2 s at its clip's own speed: two cycles.
  const Case cases[] = {{0.5f, "Idle", 0.5f},       {2.25f, "Walk", 0.25f}, {2.9f, "Walk", 0.9f},
                        {3.5f, "CombatIdle", 0.5f}, {4.6f, "Kick", 0.6f},   {0.8f, "Idle", 0.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.globalSeconds) + " s");
    poseAt(c.globalSeconds);
    EXPECT_EQ(sequence->timeline->lastUpdatedStep.get(), &step(c.stepAndClip));
    EXPECT_FALSE(animator->isInTransition());
    for (const engine::BoneCurve& curve : clip(c.stepAndClip).curves) {
      if (curve.rotation.empty()) continue;
      SCOPED_TRACE(curve.path);
      EXPECT_TRUE(engine::testing::sameRotation(boneRotation(curve.path),
                                                engine::sampleKeys(curve.rotation, c.clipSeconds), kDegrees));
    }
  }
}

TEST_F(SampleSequence, EachStepFadesInFromWhereThePreviousOneEnded) {
  // Walk runs two whole cycles, so CombatIdle fades from the walk's phase 0;
  // 0.1 s into CombatIdle the fade is 0.4 of its 0.25 s.
  poseAt(3.1f);
  const FadeFromData& fade = step("CombatIdle").getAnimationMetaData(false)->fadeFromData;
  EXPECT_EQ(fade.fadeFromAnimation, "Walk");
  EXPECT_FLOAT_EQ(fade.fromNormalizedTime, 0.0f);
  EXPECT_TRUE(animator->isInTransition());
  const engine::AnimationClip& walk = clip("Walk");
  const engine::AnimationClip& combat = clip("CombatIdle");
  int compared = 0;
  for (const engine::BoneCurve& to : combat.curves) {
    for (const engine::BoneCurve& from : walk.curves) {
      if (from.path != to.path || from.rotation.empty() || to.rotation.empty()) continue;
      SCOPED_TRACE(to.path);
      const Quat expected =
          engine::math::slerp(engine::sampleKeys(from.rotation, 0.0f), engine::sampleKeys(to.rotation, 0.1f), 0.4f);
      EXPECT_TRUE(engine::testing::sameRotation(boneRotation(to.path), expected, kDegrees));
      ++compared;
    }
  }
  EXPECT_GT(compared, 5);
  // Idle is cut at its half, so the walk fades in from Idle's phase 0.5.
  EXPECT_FLOAT_EQ(step("Walk").getAnimationMetaData(false)->fadeFromData.fromNormalizedTime, 0.5f);
}

TEST_F(SampleSequence, TheWalkFollowsItsPath) {
  poseAt(2.0f);  // half way through the walk step: half way along its path
  EXPECT_VEC3_NEAR(character->transform().position(), Vec3(0, 0, 1));
  EXPECT_SAME_ROTATION(character->transform().rotation(), engine::identityRotation());
  poseAt(2.9f);
  EXPECT_VEC3_NEAR(character->transform().position(), Vec3(0, 0, 1.9f));
  // 0.1 into the walk step the fade from Idle (which stood at the origin) is
  // 0.4 of the way to the path's point at 0.2 m.
  poseAt(1.2f);
  EXPECT_VEC3_NEAR(character->transform().position(), Vec3(0, 0, 0.08f));
}

}  // namespace
}  // namespace vandoly
