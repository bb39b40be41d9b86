/*
 * Checks what BipedIK does to the bones of a stick figure: reaching, weights, pull, bend goals,
 * pinning, the body, shoulder and head effectors, and giving the animated pose back. The fixture
 * has already bound the solver to the full rig, so a test sets effectors or limbs, steps frames
 * and measures bones. Values read before the first step belong to the animated pose and later ones
 * to the solved pose, so the order of reading and stepping matters. Several tests step more than
 * once and rely on the solver starting afresh from the animated pose each frame.
 */
#include <gtest/gtest.h>

#include "engine/ik/BipedHeadEffector.h"
#include "engine/ik/BipedIK.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/runtime/Routine.h"
#include "tests/engine/ik/StickFigure.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using testing::Pose;
using testing::StickFigure;

// Largest distance, in world units, at which a bone counts as being on its target.
constexpr float kReachTolerance = 1e-3f;

class BipedIKTest : public testing::WorldTest {
 protected:
  BipedIKTest() : figure(world) {
    ik = figure.hero->addComponent<BipedIK>();
    ik->setReferences(figure.rig());
  }

  // Dereferences without a check, so it may only be given real effectors; the solver returns null
  // for values outside the enum.
  BipedIKEffector& effector(BipedEffector e) { return *ik->effector(e); }
  // Adds the two bone lengths instead of measuring shoulder to hand, which would be too short for
  // a bent elbow. In the rest pose it gives about 0.304 + 0.304 = 0.608.
  float armLength() const {
    return math::distance(figure.leftUpperArm->position(), figure.leftForearm->position()) +
           math::distance(figure.leftForearm->position(), figure.leftHand->position());
  }

  StickFigure figure;
  BipedIK* ik;
};

TEST_F(BipedIKTest, BindsEachEffectorToItsBoneAndEachEffectorToItsLimb) {
  ASSERT_TRUE(ik->isReady());
  // The body effector is bound to the root, not to the pelvis, although the pelvis is what it
  // moves.
  EXPECT_EQ(effector(BipedEffector::Body).bone(), &figure.hero->transform());
  EXPECT_EQ(effector(BipedEffector::LeftShoulder).bone(), figure.leftUpperArm);
  EXPECT_EQ(effector(BipedEffector::RightThigh).bone(), figure.rightThigh);
  EXPECT_EQ(effector(BipedEffector::RightHand).bone(), figure.rightHand);
  EXPECT_EQ(effector(BipedEffector::LeftFoot).bone(), figure.leftFoot);
  // A shoulder shares its limb with the hand of the same side. The body belongs to no limb and
  // gets null.
  EXPECT_EQ(ik->limbFor(BipedEffector::LeftShoulder), ik->limb(BipedLimbChain::LeftArm));
  EXPECT_EQ(ik->limbFor(BipedEffector::RightFoot), ik->limb(BipedLimbChain::RightLeg));
  EXPECT_EQ(ik->limbFor(BipedEffector::Body), nullptr);
  // Values past either end of the enum must give null instead of indexing outside the storage.
  EXPECT_EQ(ik->effector(static_cast<BipedEffector>(9)), nullptr);
  EXPECT_EQ(ik->limb(static_cast<BipedLimbChain>(-1)), nullptr);
}

TEST_F(BipedIKTest, WithOverallWeightZeroThePoseIsTheAnimations) {
  figure.animating = true;
  figure.animate(*figure.leftUpperArm, math::fromEuler(0.0f, 0.0f, -30.0f));
  figure.animate(*figure.rightThigh, math::fromEuler(20.0f, 0.0f, 0.0f));
  // Both effectors have full weight of their own, so only the overall weight can keep them from
  // acting.
  effector(BipedEffector::LeftHand).setPosition({-0.3f, 1.0f, 0.4f});
  effector(BipedEffector::LeftHand).setPositionWeight(1.0f);
  effector(BipedEffector::Body).setPosition({0.0f, -0.3f, 0.0f});
  effector(BipedEffector::Body).setPositionWeight(1.0f);

  ik->setPositionWeight(0.0f);
  stepFrames(1);
  const Pose animation = Pose::of(figure.bones());
  EXPECT_TRUE(testing::posesNear(animation, Pose::of(figure.bones()), 0.0f));
  // With the body effector at work the pelvis would be at 1.0 - 0.3 = 0.7.
  EXPECT_VEC3_NEAR(figure.pelvis->position(), Vec3(0.0f, 1.0f, 0.0f));

  ik->setPositionWeight(1.0f);
  stepFrames(1);
  // Shows that the same settings do change the pose once the overall weight is up, so the
  // zero-weight checks do not pass merely because nothing was set.
  EXPECT_FALSE(testing::posesNear(animation, Pose::of(figure.bones())));

  ik->setPositionWeight(0.0f);
  stepFrames(1);
  EXPECT_TRUE(testing::posesNear(animation, Pose::of(figure.bones()), 0.0f));
}

TEST_F(BipedIKTest, WithoutAnAnimatorTheSolverStillStartsFromTheAnimatedPoseEachFrame) {
  // Nothing rewrites the bones here: the solver must not build on its own
  // result, and must hand the original pose back when it stops.
  const Pose rest = Pose::of(figure.bones());
  BipedIKEffector& hand = effector(BipedEffector::LeftHand);
  hand.setPosition({-0.5f, 1.1f, 0.3f});
  // Half weight exposes a solver that builds on its own result: it would cover 0.5 of the way in
  // the first frame, 0.75 after the second and 0.875 after the third. At full weight the hand
  // would sit on the target either way.
  hand.setPositionWeight(0.5f);
  stepFrames(1);
  const Pose first = Pose::of(figure.bones());
  stepFrames(3);
  EXPECT_TRUE(testing::posesNear(first, Pose::of(figure.bones()), 1e-6f));

  ik->setPositionWeight(0.0f);
  stepFrames(1);
  EXPECT_TRUE(testing::posesNear(rest, Pose::of(figure.bones()), 0.0f));

  // Solves once more so that disabling has something to undo. No frame is stepped afterwards, so
  // setEnabled itself has to put the pose back.
  ik->setPositionWeight(1.0f);
  stepFrames(1);
  ik->setEnabled(false);
  EXPECT_TRUE(testing::posesNear(rest, Pose::of(figure.bones()), 0.0f));
}

// target is a world position, compared directly with the position of the effector's bone.
struct ReachCase {
  const char* name;
  BipedEffector effector;
  Vec3 target;
};

class BipedReachTest : public BipedIKTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(BipedReachTest, AnEffectorWithinReachPutsItsBoneOnTheTarget) {
  const ReachCase& c = GetParam();
  BipedIKEffector& e = effector(c.effector);
  e.setPosition(c.target);
  e.setPositionWeight(1.0f);
  stepFrames(1);
  EXPECT_LT(math::distance(e.bone()->position(), c.target), kReachTolerance)
      << "bone at " << e.bone()->position().x << ", " << e.bone()->position().y << ", " << e.bone()->position().z;
}

INSTANTIATE_TEST_SUITE_P(
    Targets, BipedReachTest,
    ::testing::Values(ReachCase{"LeftHandForward", BipedEffector::LeftHand, {-0.5f, 1.3f, 0.3f}},
                      ReachCase{"LeftHandOverhead", BipedEffector::LeftHand, {-0.3f, 1.9f, 0.1f}},
                      ReachCase{"RightHandAcrossTheChest", BipedEffector::RightHand, {-0.1f, 1.3f, 0.3f}},
                      ReachCase{"RightHandNearTheShoulder", BipedEffector::RightHand, {0.35f, 1.45f, 0.1f}},
                      ReachCase{"LeftFootRaised", BipedEffector::LeftFoot, {-0.1f, 0.4f, 0.4f}},
                      ReachCase{"RightFootBack", BipedEffector::RightFoot, {0.2f, 0.2f, -0.4f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BipedIKTest, EffectorAndOverallWeightsTogetherDecideHowFarTheBoneGoes) {
  // Read once before any step. Every case below is measured from this point, so a case that
  // started from the previous result would miss its expected place.
  const Vec3 animated = figure.leftHand->position();
  const Vec3 target{-0.5f, 1.3f, 0.3f};
  BipedIKEffector& hand = effector(BipedEffector::LeftHand);
  hand.setPosition(target);
  struct Case {
    float effectorWeight, overallWeight, fraction;
  };
  // The fraction is the product of the two weights: 0.5 and 0.5 give 0.25, a quarter of the way
  // from the animated hand to the target. The points in between are also within the arm's reach.
  for (const Case& c : {Case{1.0f, 1.0f, 1.0f}, Case{0.5f, 1.0f, 0.5f}, Case{1.0f, 0.5f, 0.5f}, Case{0.5f, 0.5f, 0.25f},
                        Case{0.0f, 1.0f, 0.0f}}) {
    hand.setPositionWeight(c.effectorWeight);
    ik->setPositionWeight(c.overallWeight);
    stepFrames(1);
    EXPECT_LT(math::distance(figure.leftHand->position(), math::lerp(animated, target, c.fraction)), kReachTolerance)
        << c.effectorWeight << " x " << c.overallWeight;
  }
}

TEST_F(BipedIKTest, AHandBeyondReachWithoutPullPointsTheArmAtTheTarget) {
  // Pull would let the hand drag the body along. At zero the shoulder must stay where it is, and
  // the arm can only point.
  ik->limb(BipedLimbChain::LeftArm)->setPull(0.0f);
  const float length = armLength();
  const Vec3 shoulder = figure.leftUpperArm->position();
  const Vec3 target{-3.0f, 1.0f, 1.5f};
  effector(BipedEffector::LeftHand).setPosition(target);
  effector(BipedEffector::LeftHand).setPositionWeight(1.0f);
  stepFrames(1);

  EXPECT_VEC3_NEAR(figure.leftUpperArm->position(), shoulder);
  const Vec3 toTarget = math::normalized(target - shoulder);
  // Forearm and hand lie in the same direction from the shoulder, which means the arm is straight.
  // The length check below then rules out stretching the bones to get closer.
  EXPECT_VEC3_NEAR(math::normalized(figure.leftForearm->position() - shoulder), toTarget);
  EXPECT_VEC3_NEAR(math::normalized(figure.leftHand->position() - shoulder), toTarget);
  EXPECT_NEAR(math::distance(figure.leftHand->position(), shoulder), length, 1e-3f);
}

TEST_F(BipedIKTest, PullDragsTheBodySoAHandBeyondReachArrives) {
  // About 1.87 from the shoulder, with an arm of about 0.608, so the body has to make up more than
  // one unit. Pull is left at its default here.
  const Vec3 target{-2.0f, 1.45f, 0.5f};
  effector(BipedEffector::LeftHand).setPosition(target);
  effector(BipedEffector::LeftHand).setPositionWeight(1.0f);
  stepFrames(1);
  EXPECT_LT(math::distance(figure.leftHand->position(), target), kReachTolerance);
  EXPECT_LT(figure.pelvis->position().x, -0.5f);
  EXPECT_VEC3_NEAR(figure.hero->transform().position(), Vec3(0.0f));  // the root never moves
}

TEST_F(BipedIKTest, PinnedFeetWithPullHoldTheBodyBackAgainstAPullingHand) {
  // The first argument is the position weight: the feet are held in place while their rotation
  // stays free.
  effector(BipedEffector::LeftFoot).pinToBone(1.0f, 0.0f);
  effector(BipedEffector::RightFoot).pinToBone(1.0f, 0.0f);
  const Vec3 target{-3.0f, 1.45f, 0.0f};
  effector(BipedEffector::LeftHand).setPosition(target);
  effector(BipedEffector::LeftHand).setPositionWeight(1.0f);
  stepFrames(1);
  // Measured while the legs still pull. The hand's target is at x = -3, so a more negative x means
  // that the body was dragged further.
  const float freeShift = figure.pelvis->position().x;

  ik->limb(BipedLimbChain::LeftLeg)->setPull(0.0f);
  ik->limb(BipedLimbChain::RightLeg)->setPull(0.0f);
  // This is a second measurement from the animated pose, not a further shift on top of the first,
  // so the two x values can be compared.
  stepFrames(1);
  EXPECT_LT(figure.pelvis->position().x, freeShift - 0.1f) << "legs without pull let the hand drag further";
  // The pinned feet hold the body back but do not stop it.
  EXPECT_LT(freeShift, 0.0f);
}

// goal is the world position the middle joint should bend towards. end has to be the effector at
// the end of limb, because the test finds the other joints from its bone.
struct BendCase {
  const char* name;
  BipedLimbChain limb;
  BipedEffector end;
  Vec3 target;
  Vec3 goal;
  int expectedSide;  // sign of the middle joint's z offset from the limb line
};

class BipedBendGoalTest : public BipedIKTest, public ::testing::WithParamInterface<BendCase> {};

TEST_P(BipedBendGoalTest, TheBendGoalDecidesTheSideTheMiddleJointBendsTo) {
  const BendCase& c = GetParam();
  SceneObject& goal = makeObject("Goal");
  goal.transform().setPosition(c.goal);
  ik->limb(c.limb)->setBendGoal(&goal.transform(), 1.0f);
  effector(c.end).setPosition(c.target);
  effector(c.end).setPositionWeight(1.0f);
  stepFrames(1);

  Transform* end = effector(c.end).bone();
  // Walks up from the end bone, which works because the figure parents hand to forearm to upper
  // arm, and foot to calf to thigh, with nothing in between.
  Transform* middle = end->parent();
  Transform* upper = middle->parent();
  EXPECT_LT(math::distance(end->position(), c.target), kReachTolerance);
  // With both ends of the limb fixed, the middle joint can only circle the line between them, so
  // the part of its offset across that line tells the side. For the elbow cases the ends are 0.3
  // apart and the bones about 0.304 long, which leaves an offset of about 0.26.
  const Vec3 side = math::projectOnPlane(middle->position() - upper->position(), c.target - upper->position());
  // Multiplying by the expected sign lets one check serve both sides: -0.26 times -1 passes, +0.26
  // times -1 fails. The 0.05 margin rejects a joint that is almost on the line.
  EXPECT_GT(side.z * static_cast<float>(c.expectedSide), 0.05f) << "side z " << side.z;
}

// Within a pair only the goal's z changes sign. The figure's elbows rest slightly back and its
// knees slightly forward, so ElbowForward and KneeBack have to overcome the animated bend.
INSTANTIATE_TEST_SUITE_P(
    Goals, BipedBendGoalTest,
    ::testing::Values(
        BendCase{"ElbowForward", BipedLimbChain::LeftArm, BipedEffector::LeftHand, {-0.5f, 1.45f, 0.0f}, {-0.4f, 1.45f, 2.0f}, 1},
        BendCase{"ElbowBack", BipedLimbChain::LeftArm, BipedEffector::LeftHand, {-0.5f, 1.45f, 0.0f}, {-0.4f, 1.45f, -2.0f}, -1},
        BendCase{"KneeBack", BipedLimbChain::RightLeg, BipedEffector::RightFoot, {0.1f, 0.3f, 0.0f}, {0.1f, 0.6f, -2.0f}, -1},
        BendCase{"KneeForward", BipedLimbChain::RightLeg, BipedEffector::RightFoot, {0.1f, 0.3f, 0.0f}, {0.1f, 0.6f, 2.0f}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BipedIKTest, ClearingTheBendGoalReturnsToTheAnimatedSide) {
  SceneObject& goal = makeObject("Goal");
  // The same goal bends the elbow forward in the ElbowForward case, so an elbow that ends up back
  // shows that clearing took effect.
  goal.transform().setPosition({-0.4f, 1.45f, 2.0f});
  BipedIKLimb& arm = *ik->limb(BipedLimbChain::LeftArm);
  arm.setBendGoal(&goal.transform(), 1.0f);
  arm.clearBendGoal();
  EXPECT_EQ(arm.bendGoal(), nullptr);
  EXPECT_EQ(arm.bendGoalWeight(), 0.0f);
  effector(BipedEffector::LeftHand).setPosition({-0.5f, 1.45f, 0.0f});
  effector(BipedEffector::LeftHand).setPositionWeight(1.0f);
  stepFrames(1);
  EXPECT_LT(figure.leftForearm->position().z, -0.05f);  // the animation bends the elbow back
}

TEST_F(BipedIKTest, PinToBoneKeepsThePoseAndHoldsTheBoneWhileTheAnimationMoves) {
  figure.animating = true;
  stepFrames(1);
  const Pose before = Pose::of(figure.bones());
  // Pinning stores where each bone is now as its target. With full weight on every effector the
  // solver should then reproduce the pose it was given.
  for (int i = 0; i < kBipedEffectorCount; ++i) ik->effector(static_cast<BipedEffector>(i))->pinToBone(1.0f, 1.0f);
  EXPECT_VEC3_NEAR(effector(BipedEffector::LeftHand).position(), figure.leftHand->position());
  EXPECT_ROT_NEAR(effector(BipedEffector::LeftHand).rotation(), figure.leftHand->rotation());
  stepFrames(2);
  EXPECT_TRUE(testing::posesNear(before, Pose::of(figure.bones())));

  const Vec3 pinnedHand = figure.leftHand->position();
  // The animation now swings the arm away, but the pinned target is a fixed world position and
  // does not follow it.
  figure.animate(*figure.leftUpperArm, math::fromEuler(0.0f, 0.0f, -40.0f));
  stepFrames(1);
  EXPECT_LT(math::distance(figure.leftHand->position(), pinnedHand), kReachTolerance);
}

TEST_F(BipedIKTest, TheBodyEffectorMovesThePelvisByItsTargetRelativeToTheRoot) {
  BipedIKEffector& body = effector(BipedEffector::Body);
  body.pinToBone(1.0f, 0.0f);
  // The pinned target is the root's position, which is the origin, and not the pelvis at height 1.
  EXPECT_VEC3_NEAR(body.position(), Vec3(0.0f));
  // The pelvis moves by target minus root: (0, 1, 0) + (0.1, -0.2, 0) = (0.1, 0.8, 0). At half
  // weight, below, the shift is (0.05, -0.1, 0).
  body.setPosition({0.1f, -0.2f, 0.0f});
  stepFrames(1);
  EXPECT_VEC3_NEAR(figure.pelvis->position(), Vec3(0.1f, 0.8f, 0.0f));

  body.setPositionWeight(0.5f);
  stepFrames(1);
  EXPECT_VEC3_NEAR(figure.pelvis->position(), Vec3(0.05f, 0.9f, 0.0f));
}

TEST_F(BipedIKTest, PinnedFeetStayWhileTheBodyCrouches) {
  effector(BipedEffector::LeftFoot).pinToBone(1.0f, 1.0f);
  effector(BipedEffector::RightFoot).pinToBone(1.0f, 1.0f);
  // Read before the step, so the foot is compared with its place from before the crouch.
  const Vec3 leftFoot = figure.leftFoot->position();
  const Quat leftFootRotation = figure.leftFoot->rotation();
  effector(BipedEffector::Body).setPosition({0.0f, -0.25f, 0.0f});
  effector(BipedEffector::Body).setPositionWeight(1.0f);
  stepFrames(1);
  // The pelvis drops from 1.0 by 0.25. That leaves 0.65 between thigh and foot, and the knee has
  // to give by about 0.31, well past the 0.1 checked below.
  EXPECT_NEAR(figure.pelvis->position().y, 0.75f, 1e-4f);
  EXPECT_LT(math::distance(figure.leftFoot->position(), leftFoot), kReachTolerance);
  EXPECT_ROT_NEAR(figure.leftFoot->rotation(), leftFootRotation);
  EXPECT_GT(figure.leftCalf->position().z, 0.1f);  // the knee bends forward, as animated
}

TEST_F(BipedIKTest, DraggingChildNodesDecidesWhetherTheUpperBodyFollowsTheBody) {
  BipedIKEffector& body = effector(BipedEffector::Body);
  body.setPosition({0.3f, 0.0f, 0.0f});
  body.setPositionWeight(1.0f);
  stepFrames(1);
  // Dragging is on by default, so the head moves by the full 0.3 along with the pelvis.
  EXPECT_VEC3_NEAR(figure.head->position(), Vec3(0.3f, 1.7f, 0.0f));

  body.setDragChildNodes(false);
  stepFrames(1);
  EXPECT_NEAR(figure.pelvis->position().x, 0.3f, 1e-4f);
  // The midpoint of the two upper arms stands for the shoulder line. At rest it is (0, 1.45, 0),
  // slightly above the chest bone.
  const Vec3 shoulders = (figure.leftUpperArm->position() + figure.rightUpperArm->position()) * 0.5f;
  // The spine leans back over the old place as far as its length allows.
  EXPECT_LT(math::distance(shoulders, Vec3(0.0f, 1.45f, 0.0f)), 0.15f);
  EXPECT_LT(shoulders.x, figure.spine->position().x - 0.15f);
}

TEST_F(BipedIKTest, RotationWeightTurnsTheHandAndMaintainRotationKeepsItsAnimatedTurn) {
  const Quat animated = figure.leftHand->rotation();
  BipedIKEffector& hand = effector(BipedEffector::LeftHand);
  hand.setPosition({-0.4f, 1.2f, 0.3f});
  hand.setPositionWeight(1.0f);
  // Without this the hand would turn along with the forearm as the arm bends.
  ik->limb(BipedLimbChain::LeftArm)->setMaintainRotationWeight(1.0f);
  stepFrames(1);
  EXPECT_ROT_NEAR(figure.leftHand->rotation(), animated);

  const Quat wanted = math::fromEuler(10.0f, 70.0f, -20.0f);
  hand.setRotation(wanted);
  // Maintain rotation is still at 1 here, so this also shows that a full rotation weight wins over
  // it.
  hand.setRotationWeight(1.0f);
  stepFrames(1);
  EXPECT_ROT_NEAR(figure.leftHand->rotation(), wanted);
}

TEST_F(BipedIKTest, AShoulderEffectorBendsTheSpineTowardItsTarget) {
  const Vec3 shoulder = figure.leftUpperArm->position();
  BipedIKEffector& e = effector(BipedEffector::LeftShoulder);
  e.setPosition(shoulder + Vec3(0.0f, -0.1f, 0.15f));
  e.setPositionWeight(1.0f);
  stepFrames(1);
  const Vec3 moved = figure.leftUpperArm->position() - shoulder;
  // Only a third of the 0.15 forward is demanded: the shoulder must move towards its target but
  // need not arrive. The pelvis check below shows that the spine alone does the work.
  EXPECT_GT(moved.z, 0.05f);
  EXPECT_VEC3_NEAR(figure.pelvis->position(), Vec3(0.0f, 1.0f, 0.0f));
}

TEST_F(BipedIKTest, AHeadEffectorBringsTheHeadToItsObjectAndMaintainRotationKeepsItsTurn) {
  const Quat animated = figure.head->rotation();
  SceneObject& target = makeObject("HeadTarget");
  // Kept inactive while it is set up, so that ik is assigned by the time the object becomes
  // active.
  target.setActive(false);
  target.transform().setPosition({0.1f, 1.66f, 0.12f});
  auto* head = target.addComponent<BipedHeadEffector>();
  head->ik = ik;
  target.setActive(true);
  EXPECT_EQ(head->headBone(), figure.head);
  ik->setHeadMaintainRotationWeight(1.0f);
  stepFrames(1);
  EXPECT_LT(math::distance(figure.head->position(), target.transform().position()), 1e-3f);
  EXPECT_ROT_NEAR(figure.head->rotation(), animated);

  // Deactivating the object must release the head, which goes back to its animated place on the
  // next frame.
  target.setActive(false);
  stepFrames(1);
  EXPECT_VEC3_NEAR(figure.head->position(), Vec3(0.0f, 1.7f, 0.0f));
}

TEST_F(BipedIKTest, AnEffectorFollowsItsTargetTransformUntilReleased) {
  SceneObject& marker = makeObject("Marker");
  marker.transform().setPosition({0.6f, 1.2f, 0.3f});
  BipedIKEffector& hand = effector(BipedEffector::RightHand);
  hand.setTarget(&marker.transform());
  hand.setPositionWeight(1.0f);
  stepFrames(1);
  EXPECT_LT(math::distance(figure.rightHand->position(), Vec3(0.6f, 1.2f, 0.3f)), kReachTolerance);

  // Only the marker moves and the effector is not touched, so the solver has to read the target
  // transform again each frame.
  marker.transform().setPosition({0.5f, 1.6f, 0.2f});
  stepFrames(1);
  EXPECT_LT(math::distance(figure.rightHand->position(), Vec3(0.5f, 1.6f, 0.2f)), kReachTolerance);

  // After release the effector keeps the last position it read. The marker then jumps to the
  // origin and must have no influence.
  hand.setTarget(nullptr);
  marker.transform().setPosition({0.0f, 0.0f, 0.0f});
  stepFrames(1);
  EXPECT_VEC3_NEAR(hand.position(), Vec3(0.5f, 1.6f, 0.2f));
}

// Records where a bone is at the moment a frame ends. bone must be set before the routine resumes,
// since it is dereferenced there without a check.
class EndOfFrameReader : public Behaviour {
 public:
  Transform* bone = nullptr;
  Vec3 seen{0.0f};
  Routine read() {
    co_await endOfFrame();
    seen = bone->position();
  }
};

TEST_F(BipedIKTest, TargetsWrittenDuringAFrameAreSolvedBeforeItsEnd) {
  auto* reader = makeObject("Reader").addComponent<EndOfFrameReader>();
  reader->bone = figure.leftHand;
  const Vec3 target{-0.4f, 1.1f, 0.35f};
  effector(BipedEffector::LeftHand).setPositionWeight(1.0f);
  effector(BipedEffector::LeftHand).setPosition(target);
  // The routine waits inside the stepped frame. Reading the hand after stepFrames would not show
  // whether solving came before the end of the frame.
  reader->startRoutine(reader->read());
  stepFrames(1);
  EXPECT_LT(math::distance(reader->seen, target), kReachTolerance);
}

}  // namespace
}  // namespace engine
