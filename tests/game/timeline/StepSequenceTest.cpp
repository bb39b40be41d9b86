// The chain of a step sequence: its order, its fades, the custom-behaviour
// points it drives, and its rebuild after a run-time change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Rotation.h"
#include "game/path/Bendwire.h"
#include "game/timeline/CustomBehaviorStepPoint.h"
#include "game/timeline/DelayStep.h"
#include "game/timeline/Timeline.h"
#include "tests/game/timeline/SequenceBuilder.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::Vec3;

// Chains are compared by the names of their objects, which makes a wrong order readable in the
// failure message.
class StepSequenceChain : public testing::SequenceBuilder {
 protected:
  std::vector<std::string> namesOf(const std::vector<Step*>& steps) {
    std::vector<std::string> names;
    for (const Step* s : steps) names.push_back(s->object().name());
    return names;
  }
  using Names = std::vector<std::string>;
};

// With no links at all, the order of the objects decides, and the start writes it into outgoing,
// next and prev. From then on the links decide: moving C before B leaves the chain as it was.
TEST_F(StepSequenceChain, WithoutLinksTheHierarchyOrdersTheChainAndWritesTheLinks) {
  Step& a = addStep("A", 1.0f);
  Step& b = addStep("B", 1.0f);
  Step& c = addStep("C", 1.0f);
  start();
  EXPECT_EQ(namesOf(sequence->getSteps()), (Names{"A", "B", "C"}));
  ASSERT_EQ(a.outgoing.size(), 1u);
  EXPECT_EQ(a.outgoing[0].get(), &b);
  EXPECT_EQ(a.next.get(), &b);
  EXPECT_EQ(c.prev.get(), &b);
  EXPECT_TRUE(c.outgoing.empty());
  // Reordering the objects now changes nothing: the written links hold.
  c.transform().setSiblingIndex(1);
  EXPECT_EQ(namesOf(sequence->getSteps()), (Names{"A", "B", "C"}));
}

// The links run A, C, B against the order of the objects, and the times follow the links: C starts
// at 1, B at 1 + 4 = 5, and the whole lasts 7 s.
TEST_F(StepSequenceChain, AuthoredLinksOrderTheChainAndItsGlobalTimes) {
  Step& a = addStep("A", 1.0f);
  Step& b = addStep("B", 2.0f);
  Step& c = addStep("C", 4.0f);
  a.outgoing = {&c};
  c.outgoing = {&b};
  start();
  EXPECT_EQ(namesOf(sequence->getSteps()), (Names{"A", "C", "B"}));
  EXPECT_FLOAT_EQ(c.globalTimeStart, 1.0f);
  EXPECT_FLOAT_EQ(b.globalTimeStart, 5.0f);
  EXPECT_FLOAT_EQ(sequence->duration, 7.0f);
}

// Each step enters the chain once, so the ring from B back to A neither loops nor adds to the
// duration of 2 s.
TEST_F(StepSequenceChain, LinksLeadingBackAreLoggedAndEndTheChain) {
  Step& a = addStep("A", 1.0f);
  Step& b = addStep("B", 1.0f);
  a.outgoing = {&b};
  b.outgoing = {&a};
  start();
  EXPECT_EQ(namesOf(sequence->getSteps()), (Names{"A", "B"}));
  EXPECT_FLOAT_EQ(sequence->duration, 2.0f);
  EXPECT_TRUE(log.contains("the outgoing links of step \"B\" lead back to step \"A\"; the chain ends there"));
}

// A delay has no animation to fade from, so the step after it gets the one before the delay: Walk
// fades from Idle. Nothing comes before Lead, so Idle gets an empty record.
TEST_F(StepSequenceChain, ADelayHandsOnTheFadeOfTheStepBeforeItAndALeadingDelayNone) {
  DelayStep& lead = addStep<DelayStep>("Lead", 0.0f);
  lead.overrideDuration = 1.0f;
  Step& idle = addStep("Idle", 2.0f);
  idle.cutBackTimeByTime = 0.5f;
  DelayStep& pause = addStep<DelayStep>("Pause", 0.0f);
  pause.overrideDuration = 1.0f;
  Step& walk = addStep("Walk", 1.0f);
  start();
  const FadeFromData& afterLead = recordOf(idle).fadeFromData;
  EXPECT_EQ(afterLead.fromHash, 0);
  EXPECT_EQ(afterLead.toHash, 0);
  EXPECT_TRUE(afterLead.fadeFromAnimation.empty());
  const FadeFromData& afterPause = recordOf(walk).fadeFromData;
  EXPECT_EQ(afterPause.fadeFromAnimation, "Idle");
  EXPECT_EQ(afterPause.fromHash, engine::Animator::stringToHash("Idle"));
  EXPECT_EQ(afterPause.toHash, engine::Animator::stringToHash("Walk"));
  // The full length of Idle, not the part left after its back cut.
  EXPECT_FLOAT_EQ(afterPause.fromAnimationDuration, 2.0f);
  // Lead 1 s, Idle cut back by half to 1 s, Pause 1 s and Walk 1 s.
  EXPECT_FLOAT_EQ(sequence->duration, 4.0f);
}

// Switches report to a shared list; they never fade anything.
class RecordingPoint : public CustomBehaviorStepPoint {
 public:
  // Shared by the points of a test and owned by the test; it has to be set before the first
  // switch.
  std::vector<std::string>* calls = nullptr;
  void fade(float) override {}
  // Replaces the base's switching: it keeps the flag up to date and reports, but drives no
  // behaviours.
  void setActive(bool b) override {
    active = b;
    calls->push_back(object().name() + (b ? " on" : " off"));
  }
};

// Both windows contain 1.2 s. Early wins although its window opens second, and Later is switched
// off before Early goes on. At 1.8 only Early is left, and at 2.5 neither, so each point is
// switched on and off once.
TEST_F(StepSequenceChain, OfOverlappingCustomBehaviourWindowsTheEarlierInTheChainWins) {
  Step& walk = addStep("Walk", 4.0f);
  std::vector<std::string> calls;
  auto addPoint = [&](const char* name, float stepTime) {
    auto* point = makeObject(name, &walk.object()).addComponent<RecordingPoint>();
    point->calls = &calls;
    point->stepTime = stepTime;
    point->leadUpDuration = 1.0f;
  };
  addPoint("Early", 0.5f);   // global window [1, 2]
  addPoint("Later", 0.375f);  // [0.5, 1.5]
  start();
  for (float g : {0.7f, 1.2f, 1.8f, 2.5f}) walk.setTime(0.1f, g);
  EXPECT_EQ(calls, (std::vector<std::string>{"Later on", "Later off", "Early on", "Early off"}));
  EXPECT_FALSE(sequence->activeCustomBehaviorStepPoint);
  // At 1.2 s Early would be switched on again; with this flag set the step does not tell the
  // sequence, and the list stays at four.
  walk.avoidNotifyingTimelineChange = true;
  walk.setTime(0.2f, 1.2f);
  EXPECT_EQ(calls.size(), 4u);
}

// The least a point needs to be placed and asked for its time; fading does nothing.
class PlainPoint : public StepPoint {
 public:
  void fade(float) override {}
};

// Asking for the point's time before the change matters: it shows that recalculating drops the old
// 1.5 and gives 2 + 0.5 = 2.5 once A has grown to 2 s.
TEST_F(StepSequenceChain, RecalculatingRelaysTheStepsClearsPointCachesAndPosesAgain) {
  Step& a = addStep("A", 1.0f);
  Step& b = addStep("B", 1.0f);
  auto* point = makeObject("Point", &b.object()).addComponent<PlainPoint>();
  point->stepTime = 0.5f;
  start();
  EXPECT_FLOAT_EQ(point->getStepGlobalTime(), 1.5f);
  sequence->timeline->setTime(1.5f, false, false);
  EXPECT_EQ(sequence->timeline->lastUpdatedStep.get(), &b);

  a.overrideDuration = 2.0f;
  sequence->recalculateSequence();
  EXPECT_FLOAT_EQ(sequence->duration, 3.0f);
  EXPECT_FLOAT_EQ(b.globalTimeStart, 2.0f);
  EXPECT_FLOAT_EQ(point->getStepGlobalTime(), 2.5f);
  // The playhead stays at 1.5 s, which now lies in A.
  EXPECT_FLOAT_EQ(sequence->timeline->getGlobalTime(), 1.5f);
  // The time was in the middle of B before and lies inside A's new span of 0 to 2 s, so
  // recalculating must also have posed the sequence again.
  EXPECT_EQ(sequence->timeline->lastUpdatedStep.get(), &a);
}

// A's path runs from z 0 to z 2 and A is cut back at half, so B belongs at z 1.
TEST_F(StepSequenceChain, EachStepIsPlacedWhereTheOneBeforeEnds) {
  Step& a = addStep("A", 1.0f);
  a.cutBackTimeByTime = 0.5f;
  auto* path = makeObject("Path", &a.object()).addComponent<Bendwire>();
  Step& b = addStep("B", 1.0f);
  Step& c = addStep("C", 1.0f);
  start();
  path->setBezierPath(BezierPath(std::vector<Vec3>{{0, 0, 0}, {0, 0, 2}}));
  // Moves C well away first, so that finding it at B proves it was placed anew.
  c.transform().setPosition({5, 0, 0});
  sequence->fixStepsOrientations(false);
  EXPECT_VEC3_NEAR(b.transform().position(), Vec3(0, 0, 1));  // where A's path stands at A's back cut
  EXPECT_VEC3_NEAR(c.transform().position(), Vec3(0, 0, 1));  // B has no path: at B

  c.transform().setRotation(engine::math::fromEuler(0, 30, 0));
  // A new step goes to the end of the chain and takes over the position and rotation of C, the
  // last step, which has no path of its own.
  Step& added = sequence->addStep();
  EXPECT_EQ(added.object().name(), "Step");
  EXPECT_VEC3_NEAR(added.transform().position(), Vec3(0, 0, 1));
  EXPECT_SAME_ROTATION(added.transform().rotation(), engine::math::fromEuler(0, 30, 0));
}

}  // namespace
}  // namespace vandoly
