/*
 * Runs the puppet through the stages of its life: initialization, falling and getting up, death
 * and resurrection, deactivation, and copying. The tests build the puppet on the fixture's figure,
 * change a state or weight, step the world by frames or seconds, and then read the behaviour's
 * state, the puppet's weights and the bone or body positions. Two further tests place it beside
 * other components: an IK solver moving the same bones, and an animator whose bone map supplies
 * the references. Timing matters throughout, because several checks come straight after a call
 * with no frame between, while others need the simulation to settle first.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/animation/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/puppet/BipedRagdollCreator.h"
#include "engine/puppet/PuppetBehaviour.h"
#include "engine/puppet/PuppetInitializer.h"
#include "tests/engine/puppet/PuppetTest.h"
#include "tests/support/Near.h"

namespace engine {
namespace {

using PuppetLifeTest = testing::PuppetTest;

// Notes how it was called and leaves a visible mark on the puppet, the Kinematic mode, so that a
// test can tell the call also took effect.
class RecordingInitializer : public PuppetInitializer {
 public:
  int calls = 0;
  RagdollPuppet* seen = nullptr;
  bool wasInitialized = false;
  void initialize(RagdollPuppet& puppet) override {
    ++calls;
    seen = &puppet;
    // Taken during the call, because by the end of the test the puppet would report itself
    // initialized whatever the order had been.
    wasInitialized = puppet.isInitialized();
    puppet.setMode(PuppetMode::Kinematic);
  }
};

// Three frames are stepped so that a call repeated per frame would give a count of 3, not 1. The
// head's body being kinematic shows that the mode set inside the callback reached the muscles.
TEST_F(PuppetLifeTest, AtStartThePuppetCallsItsInitializerOnce) {
  buildPuppet();
  // The initializer sits on an object apart from the puppet, so it can be found only through
  // initializationConfig.
  SceneObject& config = makeObject("Config");
  auto* initializer = config.addComponent<RecordingInitializer>();
  puppet->initializationConfig = initializer;
  stepFrames(3);
  EXPECT_EQ(initializer->calls, 1);
  EXPECT_EQ(initializer->seen, puppet);
  EXPECT_TRUE(initializer->wasInitialized);
  EXPECT_EQ(puppet->mode(), PuppetMode::Kinematic);
  EXPECT_TRUE(muscleOf(figure.head).rigidbody()->isKinematic());
}

// Here initializationConfig is left unset, and the initializer is found as a component on the
// puppet's own object.
TEST_F(PuppetLifeTest, WithNoInitializerNamedOneOnThePuppetsObjectIsUsed) {
  buildPuppet();
  auto* initializer = puppet->object().addComponent<RecordingInitializer>();
  stepFrames(1);
  EXPECT_EQ(initializer->calls, 1);
}

// The behaviour is given no puppet by hand. Placed under the character, it has found the puppet
// after one frame.
TEST_F(PuppetLifeTest, AnUnpinnedPuppetLiesUntilAtRestThenGetsUpBackToPuppet) {
  buildPuppet();
  SceneObject& holder = makeObject("Behaviours", figure.character);
  auto* behaviour = holder.addComponent<PuppetBehaviour>();
  stepFrames(1);
  EXPECT_EQ(behaviour->puppet.get(), puppet);

  behaviour->setState(PuppetBehaviourState::Unpinned);
  // Both weights change inside setState, before another frame runs: the pins let go entirely while
  // the muscles keep 0.3 of their strength.
  EXPECT_EQ(puppet->pinWeight(), 0.0f);
  EXPECT_FLOAT_EQ(puppet->muscleWeight(), 0.3f);
  stepSeconds(0.5f);
  EXPECT_EQ(behaviour->state(), PuppetBehaviourState::Unpinned);
  // The head starts at 1.65, so a height below 1.5 after half a second shows the fall under way
  // while the state is still Unpinned.
  EXPECT_LT(bodyOf(figure.head).position().y, 1.5f);

  stepSeconds(4.0f);
  // By now the puppet may still be getting up or may have finished, so the check asks only that it
  // has left Unpinned.
  EXPECT_NE(behaviour->state(), PuppetBehaviourState::Unpinned);
  stepSeconds(1.5f);
  EXPECT_EQ(behaviour->state(), PuppetBehaviourState::Puppet);
  EXPECT_EQ(puppet->pinWeight(), 1.0f);
  EXPECT_EQ(puppet->muscleWeight(), 1.0f);
  // The weights are back at full strength, but the bodies need a moment more to draw the head to
  // its standing position.
  stepSeconds(0.5f);
  EXPECT_LT(math::distance(figure.head->position(), Vec3(0.0f, 1.65f, 0.0f)), 0.02f);
}

// Being dead, not being restless, is what keeps the puppet down: the rest time has passed 1 second
// and the state is still Unpinned.
TEST_F(PuppetLifeTest, ADeadPuppetStaysDownUntilResurrected) {
  buildPuppet();
  auto* behaviour = makeObject("Behaviours", figure.character).addComponent<PuppetBehaviour>();
  puppet->setState(PuppetState::Dead);
  behaviour->setState(PuppetBehaviourState::Unpinned);
  stepSeconds(5.0f);
  EXPECT_EQ(behaviour->state(), PuppetBehaviourState::Unpinned);
  EXPECT_GT(behaviour->restTime(), 1.0f);

  // Resurrecting changes both states at once, the puppet's to Alive and the behaviour's to GetUp,
  // with no frame in between. The return to Puppet then takes simulated time.
  behaviour->resurrect();
  EXPECT_EQ(puppet->state(), PuppetState::Alive);
  EXPECT_EQ(behaviour->state(), PuppetBehaviourState::GetUp);
  stepSeconds(1.2f);
  EXPECT_EQ(behaviour->state(), PuppetBehaviourState::Puppet);
}

// The behaviour is switched off after unpinning, so the zero pin weight stays. Six seconds is
// longer than the 4 + 1.5 in which an enabled behaviour brings a living puppet back up.
TEST_F(PuppetLifeTest, ADisabledBehaviourLeavesThePuppetAlone) {
  buildPuppet();
  auto* behaviour = makeObject("Behaviours", figure.character).addComponent<PuppetBehaviour>();
  behaviour->setState(PuppetBehaviourState::Unpinned);
  behaviour->setEnabled(false);
  stepSeconds(6.0f);
  EXPECT_EQ(behaviour->state(), PuppetBehaviourState::Unpinned);
  EXPECT_EQ(puppet->pinWeight(), 0.0f);
}

TEST_F(PuppetLifeTest, BackFromAnInactiveObjectTheRagdollStartsOnTheAnimation) {
  buildPuppet();
  goLimp();
  stepSeconds(2.0f);
  puppet->object().setActive(false);
  stepFrames(2);
  puppet->object().setActive(true);
  // No frame is stepped after the reactivation, so the bodies must have been moved onto the
  // animated bones by the activation itself, not by a later physics step.
  EXPECT_LT(math::distance(bodyOf(figure.leftHand).position(), figure.leftHand->position()), 1e-4f);
  // goLimp left both weights at zero and reactivation does not restore them. Without these two
  // calls the ragdoll would drop again from its fresh start.
  puppet->setPinWeight(1.0f);
  puppet->setMuscleWeight(1.0f);
  stepSeconds(0.5f);
  EXPECT_LT(math::distance(figure.head->position(), Vec3(0.0f, 1.65f, 0.0f)), 0.01f);
  EXPECT_LT(math::distance(bodyOf(figure.head).position(), Vec3(0.0f, 1.65f, 0.0f)), 0.01f);
}

TEST_F(PuppetLifeTest, UnderAnIKSolverThePuppetAndTheSolverDoNotBuildOnEachOther) {
  // No animator here: each layer must start from the one below every frame.
  BipedRig rig;
  rig.root = &figure.hero->transform();
  rig.pelvis = figure.hips;
  rig.spine = {figure.spine, figure.chest};
  rig.head = figure.head;
  rig.leftThigh = figure.leftUpperLeg;
  rig.leftCalf = figure.leftLowerLeg;
  rig.leftFoot = figure.leftFoot;
  rig.rightThigh = figure.rightUpperLeg;
  rig.rightCalf = figure.rightLowerLeg;
  rig.rightFoot = figure.rightFoot;
  rig.leftUpperArm = figure.leftUpperArm;
  rig.leftForearm = figure.leftLowerArm;
  rig.leftHand = figure.leftHand;
  rig.rightUpperArm = figure.rightUpperArm;
  rig.rightForearm = figure.rightLowerArm;
  rig.rightHand = figure.rightHand;
  auto* ik = figure.hero->addComponent<BipedIK>();
  ik->setReferences(rig);
  ik->limb(BipedLimbChain::LeftArm)->setPull(0.0f);
  // Read before any frame runs, while the hand is still in its original pose, as the starting
  // point of the blend checked at the end.
  const Vec3 animated = figure.leftHand->position();
  const Vec3 target{-0.55f, 1.3f, 0.2f};  // a bend the ragdoll's joints allow
  ik->effector(BipedEffector::LeftHand)->setPosition(target);
  // With weight 0.5 the hand belongs midway between (-0.7, 1.45, 0) and (-0.55, 1.3, 0.2), which
  // is (-0.625, 1.375, 0.1). If a frame began from the last one's result, it would cover half of
  // the remaining way again and the hand would close in on the target.
  ik->effector(BipedEffector::LeftHand)->setPositionWeight(0.5f);
  buildPuppet();
  stepSeconds(2.0f);
  // Half-way, as the solver's weight says: neither layer crept on from the
  // other's result.
  EXPECT_LT(math::distance(figure.leftHand->position(), math::lerp(animated, target, 0.5f)), 0.01f);
}

TEST_F(PuppetLifeTest, ReferencesComeFromAnAnimatorsBoneMapAndTheCreatorBuildsFromThem) {
  // Paths are relative to the hero, which carries the animator, so they begin at Hips. No plain
  // chest entry is given; the chest reference has to come from UpperChest.
  HumanoidAvatar map;
  map.name = "Stick";
  map.bones = {{HumanBone::Hips, "Hips"},
               {HumanBone::Spine, "Hips/Spine"},
               {HumanBone::UpperChest, "Hips/Spine/Chest"},
               {HumanBone::Head, "Hips/Spine/Chest/Head"},
               {HumanBone::LeftUpperArm, "Hips/Spine/Chest/LeftUpperArm"},
               {HumanBone::LeftLowerArm, "Hips/Spine/Chest/LeftUpperArm/LeftLowerArm"},
               {HumanBone::LeftHand, "Hips/Spine/Chest/LeftUpperArm/LeftLowerArm/LeftHand"},
               {HumanBone::RightUpperArm, "Hips/Spine/Chest/RightUpperArm"},
               {HumanBone::RightLowerArm, "Hips/Spine/Chest/RightUpperArm/RightLowerArm"},
               {HumanBone::RightHand, "Hips/Spine/Chest/RightUpperArm/RightLowerArm/RightHand"},
               {HumanBone::LeftUpperLeg, "Hips/LeftUpperLeg"},
               {HumanBone::LeftLowerLeg, "Hips/LeftUpperLeg/LeftLowerLeg"},
               {HumanBone::LeftFoot, "Hips/LeftUpperLeg/LeftLowerLeg/LeftFoot"},
               {HumanBone::RightUpperLeg, "Hips/RightUpperLeg"},
               {HumanBone::RightLowerLeg, "Hips/RightUpperLeg/RightLowerLeg"},
               {HumanBone::RightFoot, "Hips/RightUpperLeg/RightLowerLeg/RightFoot"}};
  auto* animator = figure.hero->addComponent<Animator>();
  animator->avatar = &map;
  EXPECT_EQ(BipedRagdollReferences::fromAnimator(*animator), figure.references());  // chest from UpperChest

  auto* creator = figure.hero->addComponent<BipedRagdollCreator>();
  // The wrong hand is chosen on purpose: had the mapping overwritten it, the left hand would
  // appear here and the difference would show.
  creator->references.leftHand = figure.rightHand;  // a set reference is kept
  creator->mapFromAnimator();
  EXPECT_EQ(creator->references.leftHand.get(), figure.rightHand);
  EXPECT_EQ(creator->references.leftFoot.get(), figure.leftFoot);
  // The right hand must not fill two slots when the ragdoll is built, so the left one is put back
  // before create().
  creator->references.leftHand = figure.leftHand;
  creator->create();
  ASSERT_NE(creator->puppet(), nullptr);
  EXPECT_EQ(creator->puppet()->object().parent(), figure.character);
  EXPECT_EQ(creator->puppet()->targetAnimator.get(), animator);
  EXPECT_EQ(creator->puppet()->muscles().size(), 16u);

  // Indices count the root as 0, so the left lower leg is 6 and the right hand, the last, is 16.
  // Anything outside 0 to 16 gives null.
  EXPECT_EQ(BipedRagdollReferences::name(6), "leftLowerLeg");
  EXPECT_EQ(figure.references().bone(16), figure.rightHand);
  EXPECT_EQ(figure.references().bone(17), nullptr);
  EXPECT_EQ(figure.references().bone(-1), nullptr);
}

TEST_F(PuppetLifeTest, RegisteredTypesCopyWithTheirMusclesRemappedToTheCopy) {
  buildPuppet();
  // Values to recognize in the copy. Both 0.25 and 0.5 are exact in binary, so they can be
  // compared without a tolerance.
  puppet->setMappingWeight(0.25f);
  muscleOf(figure.head).setPinWeight(0.5f);
  for (const char* type : {"RagdollPuppet", "PuppetBehaviour", "BipedRagdollCreator", "PuppetInitializer"})
    EXPECT_NE(TypeRegistry::instance().find(type), nullptr) << type;
  const TypeInfo& info = TypeRegistry::instance().get("RagdollPuppet");
  for (const char* field : {"mode", "state", "mappingWeight", "pinWeight", "muscleWeight", "muscleSpring", "muscles",
                            "targetRoot", "targetAnimator", "initializationConfig"})
    EXPECT_NE(info.findField(field), nullptr) << field;

  // The whole character is copied, since the hero and the puppet both lie below it. Links between
  // the two can then be redirected to their counterparts inside the copy.
  SceneObject* copy = instantiate(*figure.character);
  auto* copied = copy->getComponentInChildren<RagdollPuppet>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->mappingWeight(), 0.25f);
  ASSERT_EQ(copied->muscles().size(), 16u);
  // Muscles follow the order of the figure's bones(): 3 is the head and 2 the chest it is jointed
  // to.
  const PuppetMuscle& head = copied->muscles()[3];
  EXPECT_EQ(head.pinWeight(), 0.5f);
  EXPECT_EQ(head.target.get(), copy->transform().find("Hero/Hips/Spine/Chest/Head"));
  EXPECT_EQ(head.jointTransform(), copy->transform().find("Puppet/Head"));
  // A joint still pointing at the original chest would tie the two ragdolls together, so the
  // connected body must be the copy's own.
  EXPECT_EQ(head.joint->connectedBody.get(), copied->muscles()[2].rigidbody());
  EXPECT_EQ(copied->targetRoot.get(), copy->transform().find("Hero"));
  stepFrames(2);
  EXPECT_TRUE(copied->isInitialized());
}

}  // namespace
}  // namespace engine
