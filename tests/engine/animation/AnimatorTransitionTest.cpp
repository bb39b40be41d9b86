// The state machine: triggers, conditions, exit times, and names that do not
// exist.
#include <gtest/gtest.h>

#include "tests/engine/animation/AnimationRig.h"
#include "tests/support/Near.h"

namespace engine::testing {
namespace {

// Tests move time on by hand with update(seconds) or through world frames with stepFrames, then
// ask which state is current. Several replace the rig's controller with a small one of their own,
// so that a single rule is at work.
class AnimatorTransitions : public AnimationRig {
 protected:
  // Asks about the current state. During a fade the target is read through nextStateInfo()
  // instead.
  bool playing(const char* state) const { return animator->currentStateInfo().isName(state); }
};

TEST_F(AnimatorTransitions, ATriggerFiresItsTransitionOnce) {
  animator->setTrigger("Dance");
  animator->setTrigger("Dance");  // setting it twice is still one trigger
  EXPECT_TRUE(animator->getBool("Dance"));
  animator->update(0.1f);
  EXPECT_TRUE(playing("Dance"));
  EXPECT_FALSE(animator->getBool("Dance"));  // taken
  // Dance is 2 s long, so this advance reaches its end whatever part of the earlier 0.1 s it has
  // already played.
  animator->update(2.0f);                    // Dance ends and goes back to Idle
  EXPECT_TRUE(playing("Idle"));
  // An advance takes one transition at most, so a trigger left over from the way back would not
  // have shown yet. This extra advance gives it the chance to fire.
  animator->update(0.1f);
  EXPECT_TRUE(playing("Idle"));  // not taken again
}

TEST_F(AnimatorTransitions, ATriggerWaitsUntilATransitionCanTakeIt) {
  // Dance does not lead to itself, so a trigger set while dancing waits for
  // the way back to Idle and then fires from there. One transition per advance.
  animator->setTrigger("Dance");
  // Puts Dance in charge, so that the second trigger is set while dancing.
  animator->update(0.1f);
  animator->setTrigger("Dance");
  // Stays well short of Dance's 2 s end, so the waiting trigger is the one thing that could move
  // the state, and it must not.
  animator->update(0.5f);
  EXPECT_TRUE(playing("Dance"));
  EXPECT_TRUE(animator->getBool("Dance"));
  animator->update(2.0f);  // Dance ends: back to Idle
  EXPECT_TRUE(playing("Idle"));
  EXPECT_TRUE(animator->getBool("Dance"));
  // An advance of zero length still tests the transitions, so the trigger fires without any time
  // passing.
  animator->update(0.0f);
  EXPECT_TRUE(playing("Dance"));
  EXPECT_FALSE(animator->getBool("Dance"));
}

TEST_F(AnimatorTransitions, ResetTriggerCancelsIt) {
  animator->setTrigger("Dance");
  animator->resetTrigger("Dance");
  animator->update(0.1f);
  EXPECT_TRUE(playing("Idle"));
}

TEST_F(AnimatorTransitions, TriggersFireFromTheFrameToo) {
  // Parameters can be addressed by hash as well as by name. The world's frame does the advancing
  // here, not a direct update().
  animator->setTrigger(Animator::stringToHash("Dance"));
  stepFrames(1);
  EXPECT_TRUE(playing("Dance"));
}

TEST_F(AnimatorTransitions, ABoolHoldsItsTransitionAsLongAsItIsSet) {
  animator->setBool("Walking", true);
  animator->update(0.0f);  // taken now; its 0.5 s start
  EXPECT_TRUE(animator->isInTransition());
  EXPECT_TRUE(animator->nextStateInfo().isName("Walk"));
  // Two steps of 0.25 s add up to exactly 0.5 in floating point, so the fade is half done here and
  // finished after the next one.
  animator->update(0.25f);
  EXPECT_TRUE(animator->isInTransition());
  animator->update(0.25f);
  EXPECT_TRUE(playing("Walk"));
  EXPECT_TRUE(animator->getBool("Walking"));  // bools are not consumed
}

TEST_F(AnimatorTransitions, ComparisonsOnFloatsAndInts) {
  // One row of a comparison table. The threshold is a float for Int parameters too; the float rows
  // leave steps at 0 and the int rows leave speed at 0.
  struct Case {
    ConditionMode mode;
    float threshold;
    float speed;
    int steps;
    bool taken;
  };
  // The rows with 0.5 against 0.5 pin both comparisons as strict: a value equal to the threshold
  // is neither greater nor less.
  const Case cases[] = {
      {ConditionMode::Greater, 0.5f, 0.6f, 0, true}, {ConditionMode::Greater, 0.5f, 0.5f, 0, false},
      {ConditionMode::Less, 0.5f, 0.4f, 0, true},    {ConditionMode::Less, 0.5f, 0.5f, 0, false},
  };
  for (const Case& c : cases) {
    // Built anew for each row so that the animator starts in Idle again. A row that reached Walk
    // would otherwise leave Walk current for the next one.
    AnimatorController& ctl = makeController("Floats");
    addState(ctl, "Idle", idle);
    addState(ctl, "Walk", walk);
    addParameter(ctl, "Speed", AnimatorParameterType::Float);
    addTransition(ctl, "Idle", "Walk").conditions.push_back({"Speed", c.mode, c.threshold});
    animator->setController(&ctl);
    animator->setFloat("Speed", c.speed);
    // No time passes, so the condition alone decides. Walk being current straight away also shows
    // that a transition from addTransition has no fade unless one is set.
    animator->update(0.0f);
    EXPECT_EQ(playing("Walk"), c.taken) << enumName(c.mode) << " " << c.threshold << " with " << c.speed;
  }
  // The last row, 2 against 2, holds Less to the same strictness for integers.
  const Case intCases[] = {
      {ConditionMode::Equals, 3.0f, 0, 3, true},   {ConditionMode::Equals, 3.0f, 0, 2, false},
      {ConditionMode::NotEqual, 3.0f, 0, 2, true}, {ConditionMode::Greater, 2.0f, 0, 3, true},
      {ConditionMode::Less, 2.0f, 0, 2, false},
  };
  for (const Case& c : intCases) {
    AnimatorController& ctl = makeController("Ints");
    addState(ctl, "Idle", idle);
    addState(ctl, "Walk", walk);
    addParameter(ctl, "Steps", AnimatorParameterType::Int);
    addTransition(ctl, "Idle", "Walk").conditions.push_back({"Steps", c.mode, c.threshold});
    animator->setController(&ctl);
    animator->setInteger("Steps", c.steps);
    EXPECT_EQ(animator->getInteger("Steps"), c.steps);
    animator->update(0.0f);
    EXPECT_EQ(playing("Walk"), c.taken) << enumName(c.mode) << " " << c.threshold << " with " << c.steps;
  }
}

TEST_F(AnimatorTransitions, EveryConditionMustHold) {
  AnimatorController& ctl = makeController("Both");
  addState(ctl, "Idle", idle);
  addState(ctl, "Walk", walk);
  addParameter(ctl, "Go", AnimatorParameterType::Trigger);
  addParameter(ctl, "Ready", AnimatorParameterType::Bool);
  AnimatorTransition& t = addTransition(ctl, "Idle", "Walk");
  // The two conditions are met at different times below: Go at once, Ready one advance later. Were
  // either enough, the first advance would already leave Idle.
  t.conditions = {{"Go", ConditionMode::If, 0}, {"Ready", ConditionMode::If, 0}};
  animator->setController(&ctl);
  animator->setTrigger("Go");
  animator->update(0.1f);
  EXPECT_TRUE(playing("Idle"));
  EXPECT_TRUE(animator->getBool("Go"));  // not consumed by a transition not taken
  animator->setBool("Ready", true);
  // Go was set before the previous advance and is not set again, so this passes only if the
  // trigger survived the refused transition.
  animator->update(0.1f);
  EXPECT_TRUE(playing("Walk"));
  EXPECT_FALSE(animator->getBool("Go"));
}

TEST_F(AnimatorTransitions, AnExitTimeBelowOneIsMetEveryLoop) {
  AnimatorController& ctl = makeController("Loops");
  addState(ctl, "Walk", walk);
  addState(ctl, "Idle", idle);
  addParameter(ctl, "Stop", AnimatorParameterType::Bool);
  AnimatorTransition& t = addTransition(ctl, "Walk", "Idle");
  t.hasExitTime = true;
  // A fraction of one loop. Below one it comes round again at 0.75, 1.75, 2.75 and so on; Walk
  // loops in 1 s, so seconds and loops read the same here.
  t.exitTime = 0.75f;
  t.conditions.push_back({"Stop", ConditionMode::If, 0});
  animator->setController(&ctl);
  animator->update(1.0f);  // passes 0.75 while Stop is off
  animator->setBool("Stop", true);
  // If having passed 0.75 once were enough, the state would leave here, since Stop is now set and
  // 1.0 lies beyond 0.75.
  animator->update(0.5f);  // 1.0 -> 1.5: before this loop's exit time
  EXPECT_TRUE(playing("Walk"));
  animator->update(0.5f);  // 1.5 -> 2.0 passes 1.75
  EXPECT_TRUE(playing("Idle"));
}

TEST_F(AnimatorTransitions, AFrozenStatePastItsExitTimeHoldsItsPose) {
  // Starts at the very end of Dance, where its way back to Idle is already due.
  animator->play("Dance", 0, 1.0f);
  // At speed zero the due transition is held back and the last pose, hips at x = 2, stays through
  // the frames.
  animator->setSpeed(0.0f);
  stepFrames(3);
  EXPECT_TRUE(playing("Dance"));
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(2, 0, 0));
  animator->setSpeed(1.0f);
  // One frame at normal speed is enough, as the exit time was reached all along.
  stepFrames(1);
  EXPECT_TRUE(playing("Idle"));
}

TEST_F(AnimatorTransitions, TransitionsStartAtTheirOffset) {
  controller->transitions[0].offset = 0.25f;  // any state -> Dance
  // Set again after the edit, so that the animator starts over with the changed transition.
  animator->setController(controller);
  animator->setTrigger("Dance");
  animator->update(0.0f);
  EXPECT_TRUE(playing("Dance"));
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 0.25f);
  // A quarter of the 2 s clip is 0.5 s, and the hips travel 2 units over the clip, so x is 0.25 *
  // 2 = 0.5.
  EXPECT_VEC3_NEAR(hipsPosition(), Vec3(0.5f, 0, 0));
}

TEST_F(AnimatorTransitions, UnknownNamesAreLoggedOnceAndIgnored) {
  animator->play("Walk", 0, 0.5f);
  animator->play("Fly");
  animator->play("Fly", 0, 0.2f);
  animator->crossFade("Fly", 0.5f);
  EXPECT_TRUE(playing("Walk"));
  // Three calls with the same unknown name, through both play() and crossFade(), share one log
  // line.
  EXPECT_EQ(log.count("Animator on \"Hero\": no state \"Fly\" in controller \"HeroController\"; ignored"), 1);

  animator->setTrigger("Jump");
  animator->setTrigger("Jump");
  // The log line goes by the parameter's name, not by the setter: two setTrigger() calls and this
  // setBool() still count as one.
  animator->setBool("Jump", true);
  EXPECT_FALSE(animator->getBool("Jump"));
  EXPECT_EQ(log.count("no parameter \"Jump\" in controller \"HeroController\""), 1);

  // A setter of the wrong type leaves the parameter alone and is also reported once, though the
  // values differ.
  animator->setFloat("Walking", 1.0f);  // a bool
  animator->setFloat("Walking", 2.0f);
  EXPECT_EQ(log.count("parameter \"Walking\" is a Bool, not a Float; ignored"), 1);

  animator->play("Walk", 1, 0.0f);
  animator->play("Walk", 1, 0.0f);
  EXPECT_EQ(log.count("only layer 0 exists"), 1);
  // The calls for layer 1 asked for time 0. Walk still stands at the 0.5 set at the top, so they
  // were dropped whole and not redirected to layer 0.
  EXPECT_FLOAT_EQ(animator->currentStateInfo().normalizedTime, 0.5f);
}

// Each of the four transitions has a different fault, and each must get its own warning.
TEST_F(AnimatorTransitions, BrokenTransitionsAreSkippedWithAWarning) {
  AnimatorController& ctl = makeController("Broken");
  addState(ctl, "Idle", idle);
  addState(ctl, "Walk", walk);
  addParameter(ctl, "Ready", AnimatorParameterType::Bool);
  // The exit time leaves the unknown target as this transition's one fault; without it the
  // transition would also lack anything to fire it.
  addTransition(ctl, "Idle", "Fly").hasExitTime = true;
  addTransition(ctl, "Idle", "Walk").conditions.push_back({"Missing", ConditionMode::If, 0});
  addTransition(ctl, "Idle", "Walk").conditions.push_back({"Ready", ConditionMode::Greater, 0});
  addTransition(ctl, "Idle", "Walk");
  // The warnings come from setting the controller, before any advance.
  animator->setController(&ctl);
  EXPECT_TRUE(log.contains("Animator controller \"Broken\" on \"Hero\": the transition from \"Idle\" to \"Fly\" "
                           "leads to no state; it is skipped"));
  EXPECT_TRUE(log.contains("tests the parameter \"Missing\", which does not exist"));
  EXPECT_TRUE(log.contains("tests the Bool parameter \"Ready\" with Greater"));
  EXPECT_TRUE(log.contains("has neither conditions nor an exit time"));
  // Long enough for an exit time in Idle to come due; no broken transition may fire.
  animator->update(2.0f);
  EXPECT_TRUE(playing("Idle"));
}

TEST_F(AnimatorTransitions, AMissingDefaultStateFallsBackToTheFirstWithAWarning) {
  AnimatorController& ctl = makeController("NoDefault");
  // Walk goes in before Idle on purpose: the fallback is the first state added, not one with a
  // familiar name.
  addState(ctl, "Walk", walk);
  addState(ctl, "Idle", idle);
  ctl.defaultState = "Sleep";
  animator->setController(&ctl);
  EXPECT_TRUE(playing("Walk"));
  EXPECT_TRUE(log.contains("Animator controller \"NoDefault\" on \"Hero\": the default state \"Sleep\" does not exist"));
}

}  // namespace
}  // namespace engine::testing
