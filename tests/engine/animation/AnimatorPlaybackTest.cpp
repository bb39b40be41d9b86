// Posing: exact clip times, update(0), play against cross-fade blends, the
// frame's own advance, speed and the enabled switch.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/math/Rotation.h"
#include "tests/engine/animation/AnimationRig.h"
#include "tests/support/Near.h"

namespace engine::testing {
namespace {

class AnimatorPlayback : public AnimationRig {};

TEST_F(AnimatorPlayback, PosesTheExactClipTimeAfterUpdateZero) {
  struct Case {
    float normalizedTime;
    Vec3 hips;
    float spineYaw;
  };
  // Walk: hips (0,1,0) -> (0,2,0), spine 0 -> 90 degrees over 1 s, looping.
  const Case cases[] = {{0.0f, {0, 1, 0}, 0.0f},       {0.25f, {0, 1.25f, 0}, 22.5f}, {0.5f, {0, 1.5f, 0}, 45.0f},
                        {0.9f, {0, 1.9f, 0}, 81.0f},    {1.25f, {0, 1.25f, 0}, 22.5f}, {3.5f, {0, 1.5f, 0}, 45.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.normalizedTime);
    // The pose wraps but the reported time does not: 1.25 shows the hips at 1.25 and the spine at
    // 22.5 degrees, as 0.25 does, while normalizedTime stays 1.25.
    animator->play("Walk", 0, c.normalizedTime);
    animator->update(0.0f);
    EXPECT_VEC3_NEAR(hipsPosition(), c.hips);
    EXPECT_ROT_NEAR(spine.transform().localRotation(), math::fromEuler(0.0f, c.spineYaw, 0.0f));
    EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, c.normalizedTime);
  }
}

TEST_F(AnimatorPlayback, AStateThatDoesNotLoopHoldsItsEnds) {
  // 1.7 lengths of a 2 s clip is 3.4 s, past the end, so the pose holds the last key while the
  // time reads 1.7.
  animator->play("Dance", 0, 1.7f);
  animator->update(0.0f);
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(2, 0, 0));
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 1.7f);
  animator->play("Dance", 0, -0.5f);
  animator->update(0.0f);
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(0, 0, 0));
}

TEST_F(AnimatorPlayback, PlayChangesNothingUntilTheNextAdvance) {
  animator->play("Walk", 0, 0.5f);
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(0, 0.9f, 0));  // the authored pose
  // The state is switched at once; only the pose waits for the advance.
  EXPECT_TRUE(animator->currentStateInfo().isName("Walk"));
  animator->update(0.0f);
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(0, 1.5f, 0));
}

TEST_F(AnimatorPlayback, BonesNoClipOfTheSetAnimatesAreLeftAlone) {
  // No clip in the controller has a track for this bone, so the animator must not write it, not
  // even with its rest position.
  leftLeg.transform().setLocalPosition(Vec3(7, 7, 7));
  animator->play("Walk", 0, 0.5f);
  animator->update(0.0f);
  EXPECT_VEC3_NEAR(leftLeg.transform().localPosition(), Vec3(7, 7, 7));
}

TEST_F(AnimatorPlayback, ABoneTheClipDoesNotAnimateReturnsToItsRestPose) {
  // Idle keys the hips but not the spine, which Walk turns.
  animator->play("Walk", 0, 0.5f);
  animator->update(0.0f);
  animator->play("Idle", 0, 0.0f);
  animator->update(0.0f);
  // Walk left the spine at 45 degrees. Idle has no track for it, so the animator has to write the
  // rest rotation back or that turn would stay.
  EXPECT_ROT_NEAR(spine.transform().localRotation(), identityRotation());
}

TEST_F(AnimatorPlayback, CrossFadeShowsTheBlendAtTheTransitionTime) {
  struct Case {
    float transitionTime;
    float hipsX;  // Idle holds x 0; Dance at 0.5 puts the hips at x 1
    float hipsY;  // Idle y 1, Dance y 0
  };
  const Case cases[] = {{0.0f, 0.0f, 1.0f}, {0.25f, 0.25f, 0.75f}, {0.5f, 0.5f, 0.5f}, {0.9f, 0.9f, 0.1f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.transitionTime);
    animator->play("Idle", 0, 0.0f);
    animator->update(0.0f);
    // The fade lasts one clip length, enters Dance at 0.5 and starts transitionTime along: at 0.25
    // the hips are 0.75 * (0, 1, 0) + 0.25 * (1, 0, 0) = (0.25, 0.75, 0).
    animator->crossFade("Dance", 1.0f, 0, 0.5f, c.transitionTime);
    animator->setSpeed(0.0f);
    animator->update(0.0f);
    EXPECT_VEC3_NEAR(hipsPosition(), Vec3(c.hipsX, c.hipsY, 0));
    EXPECT_TRUE(animator->isInTransition());
    EXPECT_TRUE(animator->currentStateInfo().isName("Idle"));
    EXPECT_TRUE(animator->nextStateInfo().isName("Dance"));
    EXPECT_FLOAT_EQ(animator->nextStateInfo().normalizedTime, 0.5f);
    animator->setSpeed(1.0f);
  }
}

TEST_F(AnimatorPlayback, PlayAtTheSameTimesShowsNoBlend) {
  animator->play("Idle", 0, 0.0f);
  animator->update(0.0f);
  animator->play("Dance", 0, 0.5f);
  animator->update(0.0f);
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(1, 0, 0));
  EXPECT_FALSE(animator->isInTransition());
}

TEST_F(AnimatorPlayback, CrossFadeBlendsRotationsSpherically) {
  animator->play("Idle", 0, 0.0f);
  animator->crossFade("Walk", 1.0f, 0, 0.5f, 0.5f);  // spine at 45 degrees in Walk
  animator->setSpeed(0.0f);
  animator->update(0.0f);
  // Idle does not animate the spine, so its side of the blend is the rest rotation; halfway from 0
  // to 45 degrees is 22.5.
  EXPECT_ROT_NEAR(spine.transform().localRotation(), math::fromEuler(0.0f, 22.5f, 0.0f));
}

TEST_F(AnimatorPlayback, AFixedCrossFadeRunsItsSecondsThenLandsOnTheNewState) {
  animator->play("Idle", 0, 0.0f);
  animator->crossFadeInFixedTime("Dance", 0.5f, 0, 0.0f);
  animator->update(0.25f);
  // Halfway: Idle (0,1,0) and Dance at 0.25 s, hips (0.25,0,0).
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(0.125f, 0.5f, 0));
  EXPECT_NEAR(animator->nextStateInfo().normalizedTime, 0.125f, 1e-6f);
  // The fade's 0.5 s are used up here. Dance has run for all of them, so it lands on 0.5 s of its
  // 2, hips at x 0.5, and doesn't start over.
  animator->update(0.25f);
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_TRUE(animator->currentStateInfo().isName("Dance"));
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(0.5f, 0, 0));
}

TEST_F(AnimatorPlayback, ANormalisedCrossFadeLastsAFractionOfTheSourceClip) {
  animator->play("Dance", 0, 0.0f);  // a 2 s clip
  // The fraction is taken of Dance's 2 s, the clip being left. Taken of Idle's 1 s, the fade would
  // last 0.5 s and be over at the first check.
  animator->crossFade("Idle", 0.5f);  // 1 s
  animator->update(0.5f);
  EXPECT_TRUE(animator->isInTransition());
  animator->update(0.5f);
  EXPECT_FALSE(animator->isInTransition());
  EXPECT_TRUE(animator->currentStateInfo().isName("Idle"));
}

TEST_F(AnimatorPlayback, TheFrameAdvancesByItsScaledTimeTimesSpeed) {
  animator->play("Walk", 0, 0.0f);
  // Thirty frames make 0.5 s, at 1/60 s each. At speed 2 the next thirty add a whole loop, giving
  // 1.5, and a time scale of 0 adds nothing.
  stepFrames(30);
  EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 0.5f, 1e-4f);
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(0, 1.5f, 0));
  animator->setSpeed(2.0f);
  stepFrames(30);
  EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 1.5f, 1e-4f);
  world.clock().timeScale = 0.0f;
  stepFrames(10);
  EXPECT_NEAR(animator->currentStateInfo().normalizedTime, 1.5f, 1e-4f);
}

TEST_F(AnimatorPlayback, NormalisedTimeIsUnwrappedAndCountsStateSpeed) {
  AnimatorController& fast = makeController("Fast");
  addState(fast, "Walk", walk, 2.0f);
  animator->setController(&fast);
  // 1.25 s at state speed 2 on a 1 s clip is 2.5 loops, and the count isn't wrapped to 0.5. No
  // play() is needed: the new controller starts in its only state.
  animator->update(1.25f);
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 2.5f);
  EXPECT_FLOAT_EQ(animator->currentStateInfo().speed, 2.0f);
}

TEST_F(AnimatorPlayback, ADisabledAnimatorIsNotAdvancedByTheFrameButUpdateStillPoses) {
  animator->play("Walk", 0, 0.0f);
  animator->setEnabled(false);
  stepFrames(10);
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 0.0f);
  animator->update(0.5f);
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(0, 1.5f, 0));
}

TEST_F(AnimatorPlayback, SpeedZeroKeepsRewritingTheFrozenPose) {
  // Something after the animation (an IK pass) moves the bone every frame;
  // the frozen animator puts it back each frame.
  animator->play("Walk", 0, 0.5f);
  animator->setSpeed(0.0f);
  stepFrames(1);
  hips.transform().setLocalPosition(Vec3(5, 5, 5));
  stepFrames(1);
  // Time stands still, but the pose has to be written anyway; an animator that skipped unchanged
  // times would leave the hips at (5, 5, 5).
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(0, 1.5f, 0));
}

TEST_F(AnimatorPlayback, TimesThatAreNotNumbersMoveNothing) {
  animator->play("Walk", 0, 0.5f);
  // A NaN that got into the stored time would stay there, since adding to NaN gives NaN again. So
  // bad values go into several entry points in turn, and an ordinary update at the end has to give
  // finite results.
  animator->update(std::numeric_limits<float>::quiet_NaN());
  animator->setSpeed(std::numeric_limits<float>::infinity());
  animator->update(0.0f);
  animator->setSpeed(1.0f);
  animator->play("Walk", 0, std::numeric_limits<float>::quiet_NaN());  // keeps the time
  animator->crossFade("Dance", std::numeric_limits<float>::quiet_NaN());
  animator->update(0.25f);
  EXPECT_TRUE(std::isfinite(animator->currentStateInfo().normalizedTime));
  EXPECT_TRUE(std::isfinite(hipsPosition().y));
}

TEST_F(AnimatorPlayback, PlayWithoutATimeContinuesTheSameStateAndStartsAnotherAtZero) {
  animator->play("Walk", 0, 0.4f);
  animator->play("Walk");
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 0.4f);
  animator->play("Dance");
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 0.0f);
}

TEST_F(AnimatorPlayback, StatesAnswerToBothHashForms) {
  // A state can be looked up by its own name or by the layer's name, a dot and its own name; the
  // info carries both hashes, whichever one was used.
  animator->play(Animator::stringToHash("Base Layer.Walk"), 0, 0.5f);
  AnimatorStateInfo info = animator->currentStateInfo();
  EXPECT_TRUE(info.isName("Walk"));
  EXPECT_TRUE(info.isName("Base Layer.Walk"));
  EXPECT_EQ(info.shortNameHash, Animator::stringToHash("Walk"));
  EXPECT_EQ(info.fullPathHash, Animator::stringToHash("Base Layer.Walk"));
  EXPECT_EQ(info.clipName(), "Walk");
  EXPECT_FLOAT_EQ(info.clipLength(), 1.0f);
  animator->play(Animator::stringToHash("Dance"), 0, 0.0f);
  EXPECT_TRUE(animator->currentStateInfo().isName("Base Layer.Dance"));
  EXPECT_TRUE(animator->hasState(0, Animator::stringToHash("Base Layer.Idle")));
  EXPECT_FALSE(animator->hasState(0, Animator::stringToHash("Base Layer.Fly")));
}

TEST_F(AnimatorPlayback, ReplacingTheControllerRestartsAtItsDefaultState) {
  animator->play("Dance", 0, 0.5f);
  animator->setBool("Walking", true);
  AnimatorController& other = makeController("Other");
  addState(other, "Stand", idle);
  addState(other, "Walk", walk);
  other.defaultState = "Walk";
  animator->setController(&other);
  EXPECT_TRUE(animator->currentStateInfo().isName("Walk"));
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 0.0f);
  // Parameters belong to the controller, so those of the old one are gone, and after the return
  // below Walking reads false, not the true set earlier.
  EXPECT_FALSE(animator->hasParameter("Walking"));
  // Assigning the field has the same effect at the next use.
  animator->controller = controller;
  // No update comes in between: the query itself has to notice the changed field.
  EXPECT_TRUE(animator->currentStateInfo().isName("Idle"));
  EXPECT_FALSE(animator->getBool("Walking"));
}

TEST_F(AnimatorPlayback, TheControllerListsEachClipOnceWithItsLength) {
  AnimatorController& c = makeController("Twice");
  addState(c, "A", walk);
  addState(c, "B", dance);
  addState(c, "C", walk);
  addState(c, "Empty", nullptr);
  // Walk is used by two states but listed once, at its first use, and the state without a clip
  // adds no entry.
  const std::vector<AnimationClip*> clips = c.animationClips();
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0]->name, "Walk");
  EXPECT_FLOAT_EQ(clips[0]->length, 1.0f);
  EXPECT_EQ(clips[1]->name, "Dance");
  EXPECT_FLOAT_EQ(clips[1]->length, 2.0f);
}

TEST_F(AnimatorPlayback, ReactivationRestartsTheDefaultState) {
  animator->play("Dance", 0, 0.5f);
  hero.setActive(false);
  hero.setActive(true);
  EXPECT_TRUE(animator->currentStateInfo().isName("Idle"));
}

TEST_F(AnimatorPlayback, AnAnimatorWithoutAControllerDoesNothingAndSaysSoOnce) {
  SceneObject& bare = makeObject("Bare");
  auto* a = bare.addComponent<Animator>();
  a->update(0.1f);
  a->play("Walk");
  a->play("Walk");
  a->setTrigger("Dance");
  EXPECT_EQ(log.count("Animator on \"Bare\": no state \"Walk\" (it has no controller); ignored"), 1);
  EXPECT_EQ(log.count("no parameter \"Dance\""), 1);
  // With no state to describe, the info is empty, with a hash of 0 and no clip name, and asking
  // for it is allowed.
  EXPECT_EQ(a->currentStateInfo().shortNameHash, 0);
  EXPECT_EQ(a->currentStateInfo().clipName(), "");
}

}  // namespace
}  // namespace engine::testing
