/*
 * Feeds BipedIK rigs and values it cannot use and checks that it switches off with one logged
 * error, or keeps its last good values, without harming the pose. A test first takes the figure's
 * rig, damaged or whole, then addSolver puts the component on the hero, frames are stepped, and
 * the outcome is read from the bones, the getters and the log. The last test instead copies the
 * hero and checks that the copy's solver works on the copy's own bones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Instantiate.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ik/BipedIK.h"
#include "engine/math/Vector.h"
#include "tests/engine/ik/StickFigure.h"
#include "tests/support/Near.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using testing::Pose;
using testing::StickFigure;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class BipedIKInputTest : public testing::WorldTest {
 protected:
  BipedIKInputTest() : figure(world) {}
  // The rig arrives before any frame is stepped, so an error counted later comes from the rig
  // passed in and not from the empty one the component starts with.
  BipedIK* addSolver(const BipedRig& rig) {
    auto* ik = figure.hero->addComponent<BipedIK>();
    ik->setReferences(rig);
    return ik;
  }
  StickFigure figure;
};

// breakIt edits a good rig in place and gets the figure too, so that a case can put in another of
// its bones. expected is only a part of the logged message.
struct BrokenRig {
  const char* name;
  void (*breakIt)(BipedRig&, StickFigure&);
  const char* expected;
};

class BrokenRigTest : public BipedIKInputTest, public ::testing::WithParamInterface<BrokenRig> {};

TEST_P(BrokenRigTest, SwitchesTheSolverOffWithOneErrorNamingTheBone) {
  const BrokenRig& c = GetParam();
  BipedRig rig = figure.rig();
  c.breakIt(rig, figure);
  // Taken before the solver exists, so the comparison with tolerance 0 below shows that no bone
  // changed at all.
  const Pose rest = Pose::of(figure.bones());
  BipedIK* ik = addSolver(rig);
  // A full-weight target within arm's reach would visibly move the arm if the solver ran. Without
  // it, an unchanged pose would prove nothing.
  ik->effector(BipedEffector::LeftHand)->setPosition({-0.4f, 1.0f, 0.3f});
  ik->effector(BipedEffector::LeftHand)->setPositionWeight(1.0f);
  stepFrames(5);

  EXPECT_FALSE(ik->isReady());
  // Five frames have passed, so a count of 1 shows that the error is not repeated per frame.
  EXPECT_EQ(log.count("BipedIK on \"Hero\""), 1);
  EXPECT_TRUE(log.contains(c.expected)) << log.texts().back();
  EXPECT_TRUE(testing::posesNear(rest, Pose::of(figure.bones()), 0.0f));

  // A good rig revives the same component. The target and weight set while it was off still hold,
  // so a single frame brings the hand there.
  ik->setReferences(figure.rig());
  stepFrames(1);
  EXPECT_TRUE(ik->isReady());
  EXPECT_LT(math::distance(figure.leftHand->position(), Vec3(-0.4f, 1.0f, 0.3f)), 1e-3f);
}

// The good rig lists two spine bones, so the pushed null is reported as spine[2]. ThighIsThePelvis
// shows that a bone does not count as below itself. The names become test name suffixes and must
// be unique.
INSTANTIATE_TEST_SUITE_P(
    Rigs, BrokenRigTest,
    ::testing::Values(
        BrokenRig{"EmptyForearm", [](BipedRig& r, StickFigure&) { r.leftForearm = nullptr; },
                  "the rig reference \"leftForearm\" is empty"},
        BrokenRig{"EmptyRoot", [](BipedRig& r, StickFigure&) { r.root = nullptr; },
                  "the rig reference \"root\" is empty"},
        BrokenRig{"EmptySpineEntry", [](BipedRig& r, StickFigure&) { r.spine.push_back(nullptr); },
                  "the rig reference \"spine[2]\" is empty"},
        BrokenRig{"HandOutsideItsArm", [](BipedRig& r, StickFigure& f) { r.leftHand = f.rightHand; },
                  "\"leftHand\" is not below \"leftForearm\""},
        BrokenRig{"SpineOutOfOrder", [](BipedRig& r, StickFigure& f) { r.spine = {f.chest, f.spine}; },
                  "\"spine[1]\" is not below \"spine[0]\""},
        BrokenRig{"ThighIsThePelvis", [](BipedRig& r, StickFigure& f) { r.leftThigh = f.pelvis; },
                  "\"leftThigh\" is not below \"pelvis\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BipedIKInputTest, ABoneDestroyedUnderARunningSolverSwitchesItOffOnce) {
  BipedIK* ik = addSolver(figure.rig());
  ik->effector(BipedEffector::RightHand)->setPositionWeight(1.0f);
  stepFrames(1);
  // The destroyed bone then reads as an empty reference and gives the same message as one that was
  // never set.
  destroyImmediate(&figure.leftHand->object());
  stepFrames(3);
  EXPECT_FALSE(ik->isReady());
  EXPECT_EQ(log.count("the rig reference \"leftHand\" is empty"), 1);
}

TEST_F(BipedIKInputTest, NonFiniteTargetsAndWeightsAreRefusedAndNeverReachTheBones) {
  BipedIK* ik = addSolver(figure.rig());
  BipedIKEffector& hand = *ik->effector(BipedEffector::LeftHand);
  // Valid values go in first, so that the refused ones below have something to leave unchanged.
  hand.setPosition({-0.4f, 1.2f, 0.3f});
  hand.setPositionWeight(1.0f);
  hand.setPosition({kNaN, 0.0f, 0.0f});
  hand.setPosition({0.0f, kInf, 0.0f});
  hand.setRotation(Quat(kNaN, 0.0f, 0.0f, 0.0f));
  // This quaternion is finite, but with length zero it describes no rotation, so it is refused
  // like the NaN one and the rotation stays identity.
  hand.setRotation(Quat(0.0f, 0.0f, 0.0f, 0.0f));
  hand.setRotationWeight(kNaN);
  hand.setPositionWeight(kInf);
  ik->setPositionWeight(kNaN);
  EXPECT_VEC3_NEAR(hand.position(), Vec3(-0.4f, 1.2f, 0.3f));
  EXPECT_ROT_NEAR(hand.rotation(), identityRotation());
  EXPECT_EQ(hand.positionWeight(), 1.0f);
  EXPECT_EQ(hand.rotationWeight(), 0.0f);
  EXPECT_EQ(ik->positionWeight(), 1.0f);

  SceneObject& broken = makeObject("Broken");
  // This NaN comes in through the target transform and so gets past the checks in setPosition. The
  // solver has to deal with it when it runs, and the left hand must still arrive.
  broken.transform().setPosition({kNaN, 1.0f, 0.0f});
  ik->effector(BipedEffector::RightHand)->setTarget(&broken.transform());
  ik->effector(BipedEffector::RightHand)->setPositionWeight(1.0f);
  stepFrames(2);
  for (Transform* bone : figure.bones()) {
    const Vec3 p = bone->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << bone->name();
  }
  EXPECT_LT(math::distance(figure.leftHand->position(), Vec3(-0.4f, 1.2f, 0.3f)), 1e-3f);
}

TEST_F(BipedIKInputTest, WeightsAreClampedToZeroOne) {
  BipedIK* ik = addSolver(figure.rig());
  BipedIKEffector& foot = *ik->effector(BipedEffector::LeftFoot);
  BipedIKLimb& leg = *ik->limb(BipedLimbChain::LeftLeg);
  // Finite values outside the range are moved to the nearer end, 3 to 1 and -2 to 0, whereas NaN
  // in the test above leaves the old value in place.
  foot.setPositionWeight(3.0f);
  foot.setRotationWeight(-2.0f);
  leg.setReach(1.5f);
  leg.setPull(-0.1f);
  leg.setBendGoalWeight(7.0f);
  leg.setMaintainRotationWeight(-7.0f);
  ik->setPositionWeight(-0.5f);
  ik->setHeadMaintainRotationWeight(4.0f);
  EXPECT_EQ(foot.positionWeight(), 1.0f);
  EXPECT_EQ(foot.rotationWeight(), 0.0f);
  EXPECT_EQ(leg.reach(), 1.0f);
  EXPECT_EQ(leg.pull(), 0.0f);
  EXPECT_EQ(leg.bendGoalWeight(), 1.0f);
  EXPECT_EQ(leg.maintainRotationWeight(), 0.0f);
  EXPECT_EQ(ik->positionWeight(), 0.0f);
  EXPECT_EQ(ik->headMaintainRotationWeight(), 1.0f);
}

TEST_F(BipedIKInputTest, RegisteredFieldsCopyWithTheRigRemappedToTheCopy) {
  BipedIK* ik = addSolver(figure.rig());
  ik->setPositionWeight(0.25f);
  ik->effector(BipedEffector::RightFoot)->setPositionWeight(0.5f);
  ik->limb(BipedLimbChain::RightArm)->setPull(0.3f);
  const TypeInfo& type = TypeRegistry::instance().get("BipedIK");
  // The fields are looked up by these strings, so renaming a registered field breaks the lookup.
  for (const char* field : {"references", "positionWeight", "effectors", "limbs", "headMaintainRotationWeight"})
    EXPECT_NE(type.findField(field), nullptr) << field;
  EXPECT_NE(TypeRegistry::instance().find("BipedHeadEffector"), nullptr);

  SceneObject* copy = instantiate(*figure.hero);
  auto* copied = copy->getComponent<BipedIK>();
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->positionWeight(), 0.25f);
  EXPECT_EQ(copied->effector(BipedEffector::RightFoot)->positionWeight(), 0.5f);
  EXPECT_EQ(copied->effector(BipedEffector::RightFoot)->type(), BipedEffector::RightFoot);
  EXPECT_EQ(copied->limb(BipedLimbChain::RightArm)->pull(), 0.3f);
  // A plain copy of the references would still point at the original hero. The root and the hand
  // must be transforms below the copy.
  EXPECT_EQ(copied->references().root.get(), &copy->transform());
  EXPECT_EQ(copied->references().leftHand.get(), copy->transform().find("Pelvis/Spine/Chest/LeftUpperArm/LeftForearm/LeftHand"));
  // No frame has run and nobody called setReferences on the copy, so instantiating alone must
  // leave it bound and ready.
  EXPECT_TRUE(copied->isReady());
  EXPECT_EQ(copied->effector(BipedEffector::LeftHand)->bone(), copied->references().leftHand.get());
}

}  // namespace
}  // namespace engine
