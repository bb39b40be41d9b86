#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/BipedRagdollBuilder.h"
#include "engine/puppet/RagdollPuppet.h"
#include "tests/engine/puppet/PuppetTest.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using RagdollPuppetTest = testing::PuppetTest;

TEST_F(RagdollPuppetTest, TheBuilderMakesOneJointedBodyPerBoneInLimbOrder) {
  ASSERT_NE(buildPuppet(), nullptr);
  ASSERT_EQ(puppet->muscles().size(), 16u);
  EXPECT_EQ(puppet->object().parent(), figure.character);
  EXPECT_EQ(puppet->targetRoot.get(), &figure.hero->transform());
  EXPECT_EQ(puppet->ragdollRoot(), &bodyOf(figure.hips));
  const std::vector<Transform*> order = figure.bones();
  // Runs parallel to figure.bones(), entry for entry: the chest counts as Spine, and both parts of
  // a leg or an arm share one group.
  const MuscleGroup groups[] = {MuscleGroup::Hips, MuscleGroup::Spine, MuscleGroup::Spine, MuscleGroup::Head,
                                MuscleGroup::Leg,  MuscleGroup::Leg,   MuscleGroup::Foot,  MuscleGroup::Leg,
                                MuscleGroup::Leg,  MuscleGroup::Foot,  MuscleGroup::Arm,   MuscleGroup::Arm,
                                MuscleGroup::Hand, MuscleGroup::Arm,   MuscleGroup::Arm,   MuscleGroup::Hand};
  float mass = 0.0f;
  for (size_t i = 0; i < order.size(); ++i) {
    const PuppetMuscle& m = puppet->muscles()[i];
    EXPECT_EQ(m.target.get(), order[i]) << i;
    EXPECT_EQ(m.group, groups[i]) << i;
    EXPECT_EQ(m.jointTransform()->name(), order[i]->name());
    EXPECT_VEC3_NEAR(m.jointTransform()->position(), order[i]->position());
    mass += m.rigidbody()->mass();
  }
  // Summing sixteen floats leaves a rounding error, hence the tolerance around the total of 70.
  EXPECT_NEAR(mass, 70.0f, 1e-3f);
  // The hips are the top of the ragdoll, so their joint is tied to no other body. The joints
  // checked below them connect to the body of the parent bone.
  EXPECT_EQ(muscleOf(figure.hips).joint->connectedBody.get(), nullptr);
  EXPECT_EQ(muscleOf(figure.leftLowerArm).joint->connectedBody.get(), muscleOf(figure.leftUpperArm).rigidbody());
  EXPECT_EQ(muscleOf(figure.head).joint->connectedBody.get(), muscleOf(figure.chest).rigidbody());
  EXPECT_EQ(muscleOf(figure.rightUpperLeg).joint->connectedBody.get(), muscleOf(figure.hips).rigidbody());
  stepFrames(1);
  EXPECT_TRUE(puppet->isInitialized());
  // Parent indices are read after a frame has run. The left hand is muscle 12 and hangs from the
  // lower arm at 11; the hips have no parent and give -1.
  EXPECT_EQ(muscleOf(figure.leftHand).parentIndex(), 11);
  EXPECT_EQ(muscleOf(figure.hips).parentIndex(), -1);
  EXPECT_EQ(puppet->findMuscle(*muscleOf(figure.head).rigidbody()), &muscleOf(figure.head));
}

// A missing lower leg stops the build, with null returned and the empty bone named in the log. A
// missing hand or spine is merely left out.
TEST_F(RagdollPuppetTest, TheBuilderRefusesARigWithoutANeededBone) {
  BipedRagdollReferences bones = figure.references();
  bones.leftLowerLeg = nullptr;
  EXPECT_EQ(BipedRagdollBuilder::build(bones, figure.character->transform()), nullptr);
  EXPECT_TRUE(log.contains("BipedRagdollBuilder: the bone \"leftLowerLeg\" is empty; no ragdoll was built"));
  bones = figure.references();
  bones.leftHand = nullptr;
  bones.spine = nullptr;
  auto* built = BipedRagdollBuilder::build(bones, figure.character->transform());
  ASSERT_NE(built, nullptr);
  // Two of the sixteen bones were cleared, which leaves 16 - 2 = 14 muscles.
  EXPECT_EQ(built->muscles().size(), 14u);
}

TEST_F(RagdollPuppetTest, KinematicFollowsTheAnimationAndLeavesTheBones) {
  buildPuppet();
  puppet->setMode(PuppetMode::Kinematic);
  figure.animating = true;
  // Turning the upper arm moves the lower arm and hand along with it, so the position checks on
  // those two would fail for a body that stayed in the starting pose.
  figure.animate(*figure.leftUpperArm, math::fromEuler(0.0f, 0.0f, 50.0f));
  stepFrames(5);
  EXPECT_TRUE(muscleOf(figure.leftLowerArm).rigidbody()->isKinematic());
  EXPECT_LT(math::distance(bodyOf(figure.leftLowerArm).position(), figure.leftLowerArm->position()), 1e-3f);
  EXPECT_LT(math::distance(bodyOf(figure.leftHand).position(), figure.leftHand->position()), 1e-3f);
  // A body need not share its bone's axes. boneFromBody applies the offset recorded when the
  // puppet was built, and only then are the two rotations comparable.
  EXPECT_ROT_NEAR(boneFromBody(figure.leftHand), figure.leftHand->rotation());
  // The bone still has exactly the rotation the animation wrote, so the puppet put nothing of its
  // own on top.
  EXPECT_ROT_NEAR(figure.leftUpperArm->localRotation(), math::fromEuler(0.0f, 0.0f, 50.0f));
}

TEST_F(RagdollPuppetTest, ALimpPuppetFallsAndComesToRest) {
  buildPuppet();
  goLimp();
  stepSeconds(4.0f);
  // Positions after four seconds, to be compared one second later. A body still sliding or falling
  // would travel further than the 0.08 allowed.
  std::map<Transform*, Vec3> lying;
  for (PuppetMuscle& m : puppet->muscles()) lying[m.target.get()] = m.jointTransform()->position();
  stepSeconds(1.0f);
  // At rest: what is left is the joints' and contacts' settling, centimetres
  // over a second.
  for (PuppetMuscle& m : puppet->muscles())
    EXPECT_LT(math::distance(lying[m.target.get()], m.jointTransform()->position()), 0.08f) << m.target->name();
  EXPECT_LT(fastestBody(), 0.15f);
  Transform& hipsBody = bodyOf(figure.hips);
  // The hips started at 1.0. Lying down puts them below 0.5, and staying above 0 means they have
  // not sunk through the floor, whose top is at 0.
  EXPECT_LT(hipsBody.position().y, 0.5f);
  EXPECT_GT(hipsBody.position().y, 0.0f);
  // Mapped: the bones show the ragdoll, the character's root stays.
  EXPECT_LT(math::distance(figure.hips->position(), hipsBody.position()), 1e-3f);
  EXPECT_ROT_NEAR(figure.leftLowerArm->rotation(), boneFromBody(figure.leftLowerArm));
  EXPECT_VEC3_NEAR(figure.hero->transform().position(), Vec3(0.0f));
}

TEST_F(RagdollPuppetTest, PinningBackReturnsTheBonesToTheAnimation) {
  buildPuppet();
  figure.animating = true;
  std::map<Transform*, Vec3> animated;
  // World positions are noted while the figure still stands, before goLimp lets the ragdoll pull
  // the bones away.
  for (Transform* bone : figure.bones()) animated[bone] = bone->position();
  goLimp();
  stepSeconds(2.0f);
  // Guards the rest of the test: unless the head has really fallen, finding the bones in place
  // afterwards would prove nothing.
  ASSERT_LT(figure.head->position().y, 1.0f);

  puppet->setPinWeight(1.0f);
  puppet->setMuscleWeight(1.0f);
  stepSeconds(1.0f);
  for (Transform* bone : figure.bones()) {
    // Position and local rotation are checked separately, since a bone can sit in the right place
    // and still be twisted about its own axis.
    EXPECT_LT(math::distance(bone->position(), animated[bone]), 0.005f) << bone->name();
    EXPECT_LT(math::angle(bone->localRotation(), figure.animated[bone]), 1.0f) << bone->name();
  }
}

TEST_F(RagdollPuppetTest, MappingWeightZeroShowsTheAnimationWhateverTheRagdollDoes) {
  buildPuppet();
  figure.animating = true;
  goLimp();
  // This must follow goLimp, which sets the mapping weight to 1.
  puppet->setMappingWeight(0.0f);
  stepSeconds(1.0f);
  // The body has fallen below 1.0 while the bone is still at its animated height, so the two
  // really are apart.
  EXPECT_LT(bodyOf(figure.head).position().y, 1.0f);
  EXPECT_VEC3_NEAR(figure.head->position(), Vec3(0.0f, 1.65f, 0.0f));
}

TEST_F(RagdollPuppetTest, AKinematicControlBodyJoinedToALimbDragsIt) {
  buildPuppet();
  goLimp();
  stepSeconds(2.0f);  // lying on the floor
  const Vec3 start = bodyOf(figure.leftHand).position();
  SceneObject& handle = makeObject("Control");
  // The handle stays inactive while its body and joint are set up. It goes live only once it is in
  // place, kinematic and connected to the hand.
  handle.setActive(false);
  handle.transform().setPosition(start);
  auto* body = handle.addComponent<Rigidbody>();
  body->setIsKinematic(true);
  auto* joint = handle.addComponent<ConfigurableJoint>();
  // Locking the three linear axes ties the hand to the handle's position; the angular axes are
  // left as they were.
  joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  joint->connectedBody = muscleOf(figure.leftHand).rigidbody();
  handle.setActive(true);
  const float lowerArmHeight = bodyOf(figure.leftLowerArm).position().y;
  for (int i = 1; i <= 30; ++i) {
    // Rises 0.02 per frame from the starting point, so after 30 frames the handle stands 30 * 0.02
    // = 0.6 higher. Small steps let the joint follow where one jump would wrench it.
    body->movePosition(start + Vec3(0.0f, 0.02f * static_cast<float>(i), 0.0f));
    stepFrames(1);
  }
  // Ten more frames without a new target give the limb time to catch up.
  stepFrames(10);
  EXPECT_LT(math::distance(bodyOf(figure.leftHand).position(), start + Vec3(0.0f, 0.6f, 0.0f)), 0.1f);
  // The lower arm is not joined to the handle. It can rise only because the hand pulls it through
  // the ragdoll's own joint.
  EXPECT_GT(bodyOf(figure.leftLowerArm).position().y, lowerArmHeight + 0.2f);  // the arm comes along
}

TEST_F(RagdollPuppetTest, DisabledPutsTheBodiesOnTheAnimationWithTheirCollidersOff) {
  buildPuppet();
  goLimp();
  stepSeconds(1.0f);
  puppet->setMode(PuppetMode::Disabled);
  stepFrames(2);
  for (PuppetMuscle& m : puppet->muscles()) {
    for (Collider* c : m.jointTransform()->object().getComponentsInChildren<Collider>(true)) EXPECT_FALSE(c->enabled());
    EXPECT_LT(math::distance(m.jointTransform()->position(), m.target->position()), 1e-3f) << m.target->name();
  }
  EXPECT_VEC3_NEAR(figure.head->position(), Vec3(0.0f, 1.65f, 0.0f));

  // Going back to Active takes effect within the call: bodies are dynamic and colliders on again
  // before another frame runs.
  puppet->setMode(PuppetMode::Active);
  for (PuppetMuscle& m : puppet->muscles()) {
    EXPECT_FALSE(m.rigidbody()->isKinematic());
    for (Collider* c : m.jointTransform()->object().getComponentsInChildren<Collider>(true)) EXPECT_TRUE(c->enabled());
  }
}

// No weight is changed in this test, so the fall comes from the Dead state alone. For the same
// reason, setting Alive is enough to bring the puppet back to its feet.
TEST_F(RagdollPuppetTest, ADeadPuppetDropsWhateverItsPinWeightAndFrozenHoldsStill) {
  buildPuppet();
  puppet->setState(PuppetState::Dead);
  stepSeconds(2.0f);
  const float lying = bodyOf(figure.head).position().y;
  EXPECT_LT(lying, 1.0f);

  puppet->setState(PuppetState::Frozen);
  // Read after the change to Frozen, so that any movement in the half second that follows would
  // show.
  const Vec3 frozen = bodyOf(figure.head).position();
  stepSeconds(0.5f);
  EXPECT_VEC3_NEAR(bodyOf(figure.head).position(), frozen);
  EXPECT_TRUE(muscleOf(figure.head).rigidbody()->isKinematic());
  EXPECT_ROT_NEAR(figure.head->rotation(), boneFromBody(figure.head));  // still mapped

  puppet->setState(PuppetState::Alive);
  stepSeconds(1.0f);
  EXPECT_LT(math::distance(figure.head->position(), Vec3(0.0f, 1.65f, 0.0f)), 0.01f);
}

TEST_F(RagdollPuppetTest, MusclesTurnALimbTowardItsAnimatedPoseRelativeToItsParent) {
  // Without gravity the muscles are the only thing bending the arm. The figure's destructor
  // restores the default afterwards.
  Physics::setGravity(Vec3(0.0f));
  buildPuppet();
  figure.animating = true;
  // With the pins off, nothing pulls the bodies to their animated positions, and the bend has to
  // come from the muscle spring.
  puppet->setPinWeight(0.0f);
  puppet->setMuscleSpring(400.0f);
  const Quat bent = math::fromEuler(0.0f, 0.0f, -30.0f);  // the forearm turned down
  figure.animate(*figure.leftLowerArm, bent);
  stepSeconds(2.0f);
  // An unpinned ragdoll may drift or turn as a whole, so world rotations say little. Taking the
  // parent's rotation out leaves the forearm's local rotation, which can be compared with the
  // animated bend.
  const Quat relative = math::inverse(boneFromBody(figure.leftUpperArm)) * boneFromBody(figure.leftLowerArm);
  EXPECT_LT(math::angle(relative, bent), 5.0f) << math::angle(relative, bent);
}

// Finite values are pulled into range: 2 becomes 1, -1 becomes 0 and a spring of -5 becomes 0. A
// NaN is not stored, and the muscle weight still reads 1. Single muscles follow the same rules as
// the puppet.
TEST_F(RagdollPuppetTest, WeightsAreClampedAndNonFiniteValuesRefused) {
  buildPuppet();
  puppet->setMappingWeight(2.0f);
  puppet->setPinWeight(-1.0f);
  puppet->setMuscleWeight(std::nanf(""));
  puppet->setMuscleSpring(-5.0f);
  EXPECT_EQ(puppet->mappingWeight(), 1.0f);
  EXPECT_EQ(puppet->pinWeight(), 0.0f);
  EXPECT_EQ(puppet->muscleWeight(), 1.0f);
  EXPECT_EQ(puppet->muscleSpring(), 0.0f);
  PuppetMuscle& m = puppet->muscles().front();
  m.setPinWeight(3.0f);
  m.setMappingWeight(-3.0f);
  m.setMuscleWeight(std::numeric_limits<float>::infinity());
  EXPECT_EQ(m.pinWeight(), 1.0f);
  EXPECT_EQ(m.mappingWeight(), 0.0f);
  EXPECT_EQ(m.muscleWeight(), 1.0f);
}

TEST_F(RagdollPuppetTest, AMuscleWithoutATargetSwitchesThePuppetOffWithOneError) {
  SceneObject& holder = makeObject("Broken", figure.character);
  // An active object could start the puppet before it has any muscles, so it is switched on only
  // when the faulty muscle is in place.
  holder.setActive(false);
  auto* broken = holder.addComponent<RagdollPuppet>();
  // This muscle gets a joint but no target, which leaves the target as its one missing part.
  PuppetMuscle m;
  m.joint = SceneObject::create("Body", &holder.transform())->addComponent<ConfigurableJoint>();
  broken->setMuscles({m});
  holder.setActive(true);
  stepFrames(3);
  EXPECT_FALSE(broken->isInitialized());
  // Three frames have passed and the message appears once, so the puppet does not try again and
  // complain on every frame.
  EXPECT_EQ(log.count("RagdollPuppet on \"Broken\": muscles[0] has no target bone; the puppet is off"), 1);
}

}  // namespace
}  // namespace engine
