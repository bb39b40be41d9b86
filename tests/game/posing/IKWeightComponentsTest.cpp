// The IK weight and transition components on the sample character's
// full-body solver: what each sets at once, what it tweens and when.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedHeadEffector.h"
#include "engine/ik/BipedIK.h"
#include "engine/ik/FABRIKChain.h"
#include "engine/puppet/RagdollPuppet.h"
#include "game/flow/Level.h"
#include "game/posing/ClearBendGoals.h"
#include "game/posing/DisableAllChildrenIK.h"
#include "game/posing/FadeInPuppetMappingWeight.h"
#include "game/posing/MoveEffectorTo.h"
#include "game/posing/RestoreAnimatorSpeedAndFadeOutIK.h"
#include "game/posing/SetFABRIKMappingWeight.h"
#include "game/posing/SetIKBendGoal.h"
#include "game/posing/SetIKBoneRotationWeight.h"
#include "game/posing/SetIKBoneWeight.h"
#include "game/posing/SetIKEffectorReach.h"
#include "game/posing/SetIKHeadPositionWeight.h"
#include "game/posing/SetIKMaintainHeadRotation.h"
#include "game/posing/SetIKMaintainLimbRotation.h"
#include "game/posing/SetIKMappingWeight.h"
#include "game/posing/TransitionFromAnimationToIK.h"
#include "game/posing/TransitionFromIKToAnimation.h"
#include "tests/game/posing/IKFigureFixture.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

using engine::BipedEffector;
using engine::BipedLimbChain;

// Drives the setter and fade components against the fixture's solver and reads the result back
// after a measured amount of time. Setters are built on a switched-off object through
// inactiveWith, have their fields filled in, and act when activate switches the object on. The
// solver's weights are shared by the rounds of a loop, so tests that repeat a check put them back
// in between. Stepping frames or seconds lets a test look right after activation, part way through
// a tween and just past its end.
class IKWeightTest : public testing::IKFigureFixture {
 protected:
  // The object is switched off before the component is added, so nothing the component does on
  // being enabled can run until activate, and the caller can still fill in the fields. Each call
  // makes a new object, so a loop may reuse a name.
  template <typename T>
  T& inactiveWith(const std::string& name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& holder = makeObject(name, parent);
    holder.setActive(false);
    return *holder.addComponent<T>();
  }
  static void activate(engine::Component& c) { c.object().setActive(true); }
  float reachOf(BipedLimbChain chain) const { return ik->limb(chain)->reach(); }
};

TEST_F(IKWeightTest, ABoneWeightIsSetInTheSameFrameOrReachedAfterItsDuration) {
  struct Case {
    float duration;
  };
  for (Case c : {Case{0.0f}, Case{0.3f}}) {
    // The zero-duration round leaves the weight at 0.8; without this the tweened round would start
    // at its target and the check for 0 would fail.
    ik->effector(BipedEffector::LeftHand)->setPositionWeight(0.0f);
    auto& set = inactiveWith<SetIKBoneWeight>("BoneWeight");
    set.ik = ik;
    set.effectorType = BipedEffector::LeftHand;
    set.positionWeight = 0.8f;
    set.duration = c.duration;
    activate(set);
    const float now = ik->effector(BipedEffector::LeftHand)->positionWeight();
    if (c.duration == 0.0f) {
      EXPECT_EQ(now, 0.8f);
      continue;
    }
    EXPECT_EQ(now, 0.0f);
    stepSeconds(0.2f);
    EXPECT_LT(ik->effector(BipedEffector::LeftHand)->positionWeight(), 0.8f);
    // 0.2 plus 0.12 is 0.32 seconds, just past the 0.3 of the duration, so the tween has ended
    // even if a frame boundary falls a little late.
    stepSeconds(0.12f);
    EXPECT_NEAR(ik->effector(BipedEffector::LeftHand)->positionWeight(), 0.8f, 1e-5f);
  }
}

// Each set-or-tween setting: at once with a zero duration, else only once
// the duration has passed.
TEST_F(IKWeightTest, EverySetOrTweenSettingIsSetAtOnceOrReachedAfterItsDuration) {
  auto* head = makeObject("Head").addComponent<engine::BipedHeadEffector>();
  head->ik = ik;
  head->setPositionWeight(0.0f);
  engine::SceneObject& goal = makeObject("Goal");
  struct Case {
    const char* name;
    // make returns a filled-in but still inactive setter and read fetches the one weight it
    // drives, which hides that the components name their target field differently. The lambdas
    // capture locals by reference and so must not outlive this test body.
    std::function<engine::Component&(float duration)> make;
    std::function<float()> read;
  };
  const std::vector<Case> cases{
      {"rotation weight",
       [&](float d) -> engine::Component& {
         auto& c = inactiveWith<SetIKBoneRotationWeight>("RotationWeight");
         c.ik = ik;
         c.effectorType = BipedEffector::RightFoot;
         c.rotationWeight = 0.6f;
         c.duration = d;
         return c;
       },
       [&] { return ik->effector(BipedEffector::RightFoot)->rotationWeight(); }},
      {"limb rotation keeping",
       [&](float d) -> engine::Component& {
         auto& c = inactiveWith<SetIKMaintainLimbRotation>("KeepHand");
         c.ik = ik;
         c.limb = BipedLimbChain::RightArm;
         c.value = 0.6f;
         c.duration = d;
         return c;
       },
       [&] { return ik->limb(BipedLimbChain::RightArm)->maintainRotationWeight(); }},
      {"head rotation keeping",
       [&](float d) -> engine::Component& {
         auto& c = inactiveWith<SetIKMaintainHeadRotation>("KeepHead");
         c.ik = ik;
         c.value = 0.6f;
         c.duration = d;
         return c;
       },
       [&] { return ik->headMaintainRotationWeight(); }},
      {"head position weight",
       [&](float d) -> engine::Component& {
         auto& c = inactiveWith<SetIKHeadPositionWeight>("HeadWeight");
         c.ik = head;
         c.positionWeight = 0.6f;
         c.duration = d;
         return c;
       },
       [&] { return head->positionWeight(); }},
      {"bend goal weight",
       [&](float d) -> engine::Component& {
         auto& c = inactiveWith<SetIKBendGoal>("Knee");
         c.ik = ik;
         c.limb = BipedLimbChain::LeftLeg;
         c.bendGoal = &goal.transform();
         c.weight = 0.6f;
         c.duration = d;
         return c;
       },
       [&] { return ik->limb(BipedLimbChain::LeftLeg)->bendGoalWeight(); }},
  };
  for (const Case& c : cases) {
    for (float duration : {0.0f, 0.3f}) {
      SCOPED_TRACE(::testing::Message() << c.name << " over " << duration << " s");
      engine::Component& setter = c.make(duration);
      // Taken rather than assumed to be 0, because before the first round only the head weight has
      // been set here.
      const float before = c.read();
      activate(setter);
      if (duration == 0.0f) {
        EXPECT_EQ(c.read(), 0.6f);
      } else {
        EXPECT_EQ(c.read(), before);
        stepSeconds(0.2f);
        EXPECT_LT(c.read(), 0.6f);
        stepSeconds(0.12f);
        EXPECT_NEAR(c.read(), 0.6f, 1e-5f);
      }
      setter.object().setActive(false);
      // Back to the start for the tweened run.
      ik->effector(BipedEffector::RightFoot)->setRotationWeight(0.0f);
      // Every weight in the table is zeroed after each round, not just the one under test. A new
      // case needs its own line here: otherwise its 0.3 second round would start at 0.6 and the
      // check for a value below 0.6 would fail.
      ik->limb(BipedLimbChain::RightArm)->setMaintainRotationWeight(0.0f);
      ik->setHeadMaintainRotationWeight(0.0f);
      head->setPositionWeight(0.0f);
      ik->limb(BipedLimbChain::LeftLeg)->setBendGoalWeight(0.0f);
    }
  }
  // Zeroing the weight does not remove the goal; the pointer is still there after the setter's
  // object was switched off.
  EXPECT_EQ(ik->limb(BipedLimbChain::LeftLeg)->bendGoal(), &goal.transform());
}

TEST_F(IKWeightTest, FABRIKWeightsTweenOnTheMainAndTheAdditionalChains) {
  auto* first = makeObject("Tail").addComponent<engine::FABRIKChain>();
  auto* second = makeObject("Ear").addComponent<engine::FABRIKChain>();
  auto& set = inactiveWith<SetFABRIKMappingWeight>("Chains");
  set.fabrik = first;
  set.additionalFabriks = {second};
  set.mappingWeight = 0.0f;
  set.duration = 0.5f;
  activate(set);
  stepSeconds(0.25f);
  EXPECT_LT(first->positionWeight(), 1.0f);
  EXPECT_EQ(first->positionWeight(), second->positionWeight());
  stepSeconds(0.3f);
  EXPECT_EQ(first->positionWeight(), 0.0f);
  EXPECT_EQ(second->positionWeight(), 0.0f);
}

TEST_F(IKWeightTest, AnEffectorMovesToThisObjectOverItsDuration) {
  auto& move = inactiveWith<MoveEffectorTo>("HandHere");
  move.ik = ik;
  move.effectorType = BipedEffector::LeftHand;
  move.duration = 0.4f;
  move.transform().setPosition({-0.5f, 2.0f, 0.3f});
  ik->effector(BipedEffector::LeftHand)->setPosition({0.0f, 0.0f, 0.0f});
  activate(move);
  stepSeconds(0.2f);
  // Half way through the 0.4 seconds the hand, which started at the origin about 2.08 units from
  // its goal, must still be short of it.
  EXPECT_GT(engine::math::distance(ik->effector(BipedEffector::LeftHand)->position(), {-0.5f, 2.0f, 0.3f}), 0.01f);
  stepSeconds(0.22f);
  EXPECT_TRUE(engine::testing::vecNear(ik->effector(BipedEffector::LeftHand)->position(), {-0.5f, 2.0f, 0.3f}));
}

TEST_F(IKWeightTest, TheSolverWeightAlwaysTweensAndAZeroDurationLandsOnTheFirstFrame) {
  auto& set = inactiveWith<SetIKMappingWeight>("Weight");
  set.ik = ik;
  set.mappingWeight = 0.25f;
  set.duration = 0.0f;
  activate(set);
  EXPECT_EQ(ik->positionWeight(), 1.0f) << "a tween, not a set";
  // Unlike the setters that act at once on a zero duration, this one changes nothing on
  // activation; the tween needs one frame to write 0.25.
  stepFrames(1);
  EXPECT_EQ(ik->positionWeight(), 0.25f);
}

TEST_F(IKWeightTest, ReachChangesTheChainOfEachListedEffectorOnly) {
  struct Case {
    std::vector<BipedEffector> listed;
  };
  // Hands and feet are the ends of their chains; shoulders and thighs their roots.
  for (const Case& c : {Case{{BipedEffector::LeftHand, BipedEffector::RightFoot}},
                        Case{{BipedEffector::LeftShoulder, BipedEffector::RightThigh}}}) {
    // Both lists name one effector of the left arm and one of the right leg, so the expectations
    // are shared. The reset keeps the second round from passing on the 0.1 left by the first.
    for (BipedLimbChain chain :
         {BipedLimbChain::LeftArm, BipedLimbChain::RightArm, BipedLimbChain::LeftLeg, BipedLimbChain::RightLeg})
      ik->limb(chain)->setReach(0.0f);
    auto& set = inactiveWith<SetIKEffectorReach>("Reach");
    set.ik = ik;
    set.reach = 0.1f;
    set.effectors = c.listed;
    activate(set);
    stepFrames(1);
    EXPECT_NEAR(reachOf(BipedLimbChain::LeftArm), 0.1f, 1e-6f);
    EXPECT_NEAR(reachOf(BipedLimbChain::RightLeg), 0.1f, 1e-6f);
    EXPECT_EQ(reachOf(BipedLimbChain::RightArm), 0.0f);
    EXPECT_EQ(reachOf(BipedLimbChain::LeftLeg), 0.0f);
  }
  EXPECT_EQ(log.count(SetIKEffectorReach::kNoChainWarning), 0);
}

TEST_F(IKWeightTest, ReachSkipsTheBodyWithOneWarning) {
  auto& set = inactiveWith<SetIKEffectorReach>("Reach");
  set.ik = ik;
  // Listing the body twice must still log once, and the hand after it must still get its reach, so
  // skipping an entry does not end the pass over the list.
  set.effectors = {BipedEffector::Body, BipedEffector::Body, BipedEffector::RightHand};
  activate(set);
  stepFrames(1);
  EXPECT_EQ(log.count("SetIKEffectorReach on Reach lists the body effector"), 1);
  // No reach was assigned, so 0.1 is the component's own default.
  EXPECT_NEAR(reachOf(BipedLimbChain::RightArm), 0.1f, 1e-6f);
  EXPECT_EQ(reachOf(BipedLimbChain::LeftArm), 0.0f);
}

TEST_F(IKWeightTest, BendGoalsStayInPlaceForTheDelayThenAllGo) {
  engine::SceneObject& goal = makeObject("Goal");
  for (BipedLimbChain chain :
       {BipedLimbChain::LeftArm, BipedLimbChain::RightArm, BipedLimbChain::LeftLeg, BipedLimbChain::RightLeg}) {
    auto& set = inactiveWith<SetIKBendGoal>("BendGoal");
    set.ik = ik;
    set.limb = chain;
    set.bendGoal = &goal.transform();
    set.weight = 1.0f;
    set.duration = 0.0f;
    activate(set);
  }
  auto& clear = inactiveWith<ClearBendGoals>("Clear");
  clear.ik = ik;
  activate(clear);
  // No delay is assigned, so the component's own applies: it ends between 0.45 seconds, checked
  // here, and 0.55, checked after the next step.
  stepSeconds(0.45f);
  // The cast needs the chain values to run from 0 to kBipedLimbCount - 1 without gaps.
  for (int chain = 0; chain < engine::kBipedLimbCount; ++chain) {
    EXPECT_EQ(ik->limb(BipedLimbChain(chain))->bendGoal(), &goal.transform());
    EXPECT_EQ(ik->limb(BipedLimbChain(chain))->bendGoalWeight(), 1.0f);
  }
  stepSeconds(0.1f);
  for (int chain = 0; chain < engine::kBipedLimbCount; ++chain) {
    EXPECT_EQ(ik->limb(BipedLimbChain(chain))->bendGoal(), nullptr);
    EXPECT_EQ(ik->limb(BipedLimbChain(chain))->bendGoalWeight(), 0.0f);
  }
}

TEST_F(IKWeightTest, FadingIntoIKGlidesTheSolverToTheMarkerOverHalfTheTime) {
  ik->setPositionWeight(0.0f);
  engine::SceneObject& marker = makeObject("Marker");
  marker.transform().setPosition({1.0f, 0.0f, 0.0f});
  auto& fade = inactiveWith<TransitionFromAnimationToIK>("ToIK");
  fade.ik = ik;
  fade.optionalDestinationTransform = &marker.transform();
  fade.duration = 1.0f;
  activate(fade);
  // The move takes half of the 1 second duration, so at 0.52 the figure has arrived at the marker
  // while the weight is still climbing. At 1.02 the weight is done too.
  stepSeconds(0.52f);
  EXPECT_TRUE(engine::testing::vecNear(figure.transform().position(), {1.0f, 0.0f, 0.0f}));
  EXPECT_LT(ik->positionWeight(), 1.0f);
  stepSeconds(0.5f);
  EXPECT_EQ(ik->positionWeight(), 1.0f);
}

// Switches an object on from inside a frame, as a step's listener would.
class ActivateDuringUpdate : public engine::Behaviour {
 public:
  engine::SceneObject* target = nullptr;
  void onUpdate() override {
    if (target) target->setActive(true);
    // Cleared after use so that the object is switched on once; a later frame would otherwise
    // activate it again.
    target = nullptr;
  }
};

TEST_F(IKWeightTest, TheAddedFadeOutStartsAFrameLaterFromTheWeightOfThatMoment) {
  engine::Animator* animator = figure.getComponent<engine::Animator>();
  animator->setSpeed(0.0f);
  auto& restore = inactiveWith<RestoreAnimatorSpeedAndFadeOutIK>("Restore");
  restore.animator = animator;
  restore.animationTrigger = "Kick";
  // Restore has to wake inside a frame's update here, because the fade it adds is expected to let
  // that frame go by before it starts.
  makeObject("Step").addComponent<ActivateDuringUpdate>()->target = &restore.object();
  stepFrames(1);
  EXPECT_EQ(animator->speed(), 1.0f);
  EXPECT_TRUE(animator->isInTransition() && animator->nextStateInfo().isName("Kick"));
  // The test never adds this component: it appears on restore's own object, with its solver filled
  // in although none was assigned.
  auto* fade = restore.object().getComponent<TransitionFromIKToAnimation>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->ik.get(), ik);
  EXPECT_EQ(ik->positionWeight(), 1.0f) << "waiting its frame";

  ik->setPositionWeight(0.8f);  // what the weight is when the fade begins
  stepFrames(1);
  const float first = ik->positionWeight();
  EXPECT_LT(first, 0.8f);
  // A fade that had fixed its start when it was added would come down from 1. Starting from 0.8
  // leaves the first frame a little under 0.8, inside the 0.7 to 0.8 window.
  EXPECT_GT(first, 0.7f) << "from 0.8, not from 1";
  stepSeconds(0.5f);
  EXPECT_EQ(ik->positionWeight(), 0.0f);
}

TEST_F(IKWeightTest, TheFadeOutAlsoLowersAPuppetBesideIt) {
  engine::SceneObject& character = makeObject("Character");
  auto* puppet = makeObject("Puppet", &character).addComponent<engine::RagdollPuppet>();
  puppet->setMappingWeight(1.0f);
  // Restore shares a parent with the puppet, which is how it can be found although no puppet is
  // assigned.
  auto& restore = inactiveWith<RestoreAnimatorSpeedAndFadeOutIK>("Restore", &character);
  restore.animator = figure.getComponent<engine::Animator>();
  activate(restore);
  // Added during activation itself, before any frame is stepped. Here it carries the mapping
  // weight down, from 1 to 0.
  auto* fade = restore.object().getComponent<FadeInPuppetMappingWeight>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->puppet.get(), puppet);
  stepSeconds(0.45f);
  EXPECT_EQ(puppet->mappingWeight(), 1.0f) << "its delay";
  stepSeconds(0.3f);
  EXPECT_LT(puppet->mappingWeight(), 1.0f);
  stepSeconds(0.8f);
  EXPECT_EQ(puppet->mappingWeight(), 0.0f);
}

TEST_F(IKWeightTest, ATransitionThatStillHasNoSolverAFrameLaterWarnsOnce) {
  engine::SceneObject& holder = makeObject("Late");
  auto* fade = holder.addComponent<TransitionFromIKToAnimation>();
  stepFrames(3);
  EXPECT_EQ(log.count("TransitionFromIKToAnimation on Late has no IK solver; it does nothing"), 1);
  EXPECT_EQ(fade->animator.get(), nullptr);
}

TEST_F(IKWeightTest, DisablingAllChildrenIKReachesInactiveSolversOfItsOwnLevelOnly) {
  engine::SceneObject& levelObject = makeObject("Level");
  levelObject.addComponent<Level>();
  engine::SceneObject& inside = instantiateFigure(&levelObject);
  auto* insideIK = inside.addComponent<engine::BipedIK>();
  engine::SceneObject& asleep = makeObject("Asleep", &levelObject);
  // Deep hangs below a switched-off object and so is inactive in the scene; a search that visited
  // only active objects would miss its solver.
  asleep.setActive(false);
  auto* asleepIK = makeObject("Deep", &asleep).addComponent<engine::BipedIK>();
  auto& disable = inactiveWith<DisableAllChildrenIK>("Disable", &levelObject);
  activate(disable);
  EXPECT_FALSE(insideIK->enabled());
  EXPECT_FALSE(asleepIK->enabled());
  EXPECT_TRUE(ik->enabled()) << "outside the level";

  // Without a parent there is no level to search, so the component logs and leaves the fixture's
  // solver enabled instead of falling back to the whole scene.
  auto& outside = inactiveWith<DisableAllChildrenIK>("Loose");
  activate(outside);
  EXPECT_TRUE(ik->enabled());
  EXPECT_EQ(log.count("DisableAllChildrenIK on Loose has no enclosing level; it does nothing"), 1);
}

}  // namespace
}  // namespace vandoly
