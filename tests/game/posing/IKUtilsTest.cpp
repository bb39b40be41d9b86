// The solver helpers: the effector tables, the ragdoll-limb table and the
// weight tweens that belong to the IK component.
#include "game/posing/IKUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ik/BipedIK.h"
#include "engine/tween/Tweens.h"
#include "tests/game/posing/IKFigureFixture.h"

namespace vandoly {
namespace {

using engine::BipedEffector;
using engine::BipedLimbChain;

// The base fixture supplies ik, a solver with a complete set of bone references, so every bone
// looked up below is expected to exist.
class IKUtilsTest : public testing::IKFigureFixture {};

// One expected result per effector for three lookups: whether it is a limb, its chain and its
// bone.
struct EffectorRow {
  BipedEffector effector;
  bool limb;
  BipedLimbChain chain;
  // A pointer to member: it names a field of the rig without needing a rig, and is applied to the
  // solver's references inside the test.
  engine::Ref<engine::Transform> engine::BipedRig::*bone;
};

// The first five rows are not limbs, yet they carry LeftArm, the value the conversion falls back
// to. LeftArm alone therefore does not prove that an effector is the left hand; isLimb has to be
// asked as well.
const EffectorRow kEffectorRows[] = {
    {BipedEffector::Body, false, BipedLimbChain::LeftArm, &engine::BipedRig::root},
    {BipedEffector::LeftShoulder, false, BipedLimbChain::LeftArm, &engine::BipedRig::leftUpperArm},
    {BipedEffector::RightShoulder, false, BipedLimbChain::LeftArm, &engine::BipedRig::rightUpperArm},
    {BipedEffector::LeftThigh, false, BipedLimbChain::LeftArm, &engine::BipedRig::leftThigh},
    {BipedEffector::RightThigh, false, BipedLimbChain::LeftArm, &engine::BipedRig::rightThigh},
    {BipedEffector::LeftHand, true, BipedLimbChain::LeftArm, &engine::BipedRig::leftHand},
    {BipedEffector::RightHand, true, BipedLimbChain::RightArm, &engine::BipedRig::rightHand},
    {BipedEffector::LeftFoot, true, BipedLimbChain::LeftLeg, &engine::BipedRig::leftFoot},
    {BipedEffector::RightFoot, true, BipedLimbChain::RightLeg, &engine::BipedRig::rightFoot},
};

TEST_F(IKUtilsTest, EffectorTables) {
  for (const EffectorRow& row : kEffectorRows) {
    SCOPED_TRACE(static_cast<int>(row.effector));
    EXPECT_EQ(IKUtils::isLimb(row.effector), row.limb);
    EXPECT_EQ(IKUtils::convertTypeToLimb(row.effector), row.chain);
    engine::Transform* expected = (ik->references().*row.bone).get();
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(IKUtils::getBoneReferenceForEffector(*ik, row.effector), expected);
  }
  // 9 and -1 lie outside the nine effectors above and yield null instead of a bone.
  EXPECT_EQ(IKUtils::getBoneReferenceForEffector(*ik, static_cast<BipedEffector>(9)), nullptr);
  EXPECT_EQ(IKUtils::getBoneReferenceForEffector(*ik, static_cast<BipedEffector>(-1)), nullptr);
}

// Upper segments map to the shoulder or thigh of their side, lower segments and extremities to the
// hand or foot, and everything along the trunk, the head included, to the body.
TEST_F(IKUtilsTest, BestEffectorForEveryRagdollLimb) {
  const struct {
    // Held as an int so that the table can also carry -1 and 17, which match no named limb and
    // fall back to the body.
    int limb;
    BipedEffector effector;
  } rows[] = {
      {-1, BipedEffector::Body},
      {static_cast<int>(Limb::Root), BipedEffector::Body},
      {static_cast<int>(Limb::Hips), BipedEffector::Body},
      {static_cast<int>(Limb::Spine), BipedEffector::Body},
      {static_cast<int>(Limb::Chest), BipedEffector::Body},
      {static_cast<int>(Limb::Head), BipedEffector::Body},
      {static_cast<int>(Limb::LeftUpperLeg), BipedEffector::LeftThigh},
      {static_cast<int>(Limb::LeftLowerLef), BipedEffector::LeftFoot},
      {static_cast<int>(Limb::LeftFoot), BipedEffector::LeftFoot},
      {static_cast<int>(Limb::RightUpperLeg), BipedEffector::RightThigh},
      {static_cast<int>(Limb::RightLowerLeg), BipedEffector::RightFoot},
      {static_cast<int>(Limb::RightFoot), BipedEffector::RightFoot},
      {static_cast<int>(Limb::LeftUpperArm), BipedEffector::LeftShoulder},
      {static_cast<int>(Limb::LeftLowerArm), BipedEffector::LeftHand},
      {static_cast<int>(Limb::LeftHand), BipedEffector::LeftHand},
      {static_cast<int>(Limb::RightUpperArm), BipedEffector::RightShoulder},
      {static_cast<int>(Limb::RightLowerArm), BipedEffector::RightHand},
      {static_cast<int>(Limb::RightHand), BipedEffector::RightHand},
      {17, BipedEffector::Body},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.limb);
    EXPECT_EQ(IKUtils::getBestEffectorForLimb(static_cast<Limb>(row.limb)), row.effector);
  }
}

TEST_F(IKUtilsTest, WeightTweensRunFromTheCurrentValueAndDieWithTheirTarget) {
  engine::BipedIKEffector& hand = *ik->effector(BipedEffector::LeftHand);
  // Three different starting values, so that a tween starting from a fixed number instead of the
  // current weight would fail the checks at half time.
  ik->setPositionWeight(0.0f);
  hand.setPositionWeight(1.0f);
  hand.setRotationWeight(0.5f);
  IKUtils::DOPositionWeight(*ik, 1.0f, 0.5f);
  IKUtils::DOPositionWeight(*ik, BipedEffector::LeftHand, 0.0f, 0.5f);
  IKUtils::DORotationWeight(*ik, BipedEffector::LeftHand, 1.0f, 0.5f).setEase(engine::Ease::Linear);
  // Half of the duration. The linear rotation tween is then near 0.75, midway between 0.5 and 1;
  // the comparisons only ask for values strictly inside each range, so they hold for other eases
  // too.
  stepSeconds(0.25f);
  EXPECT_GT(ik->positionWeight(), 0.0f);
  EXPECT_LT(ik->positionWeight(), 1.0f);
  EXPECT_LT(hand.positionWeight(), 1.0f);
  EXPECT_GT(hand.rotationWeight(), 0.5f);
  EXPECT_LT(hand.rotationWeight(), 1.0f);

  // Killing the IK component's tweens stops all three where they stand.
  EXPECT_EQ(engine::Tweens::kill(ik), 3);
  const float overall = ik->positionWeight();
  const float rotation = hand.rotationWeight();
  // Enough time for the tweens to have finished had they survived. Exact equality is right here,
  // because nothing writes the weights any more.
  stepSeconds(0.5f);
  EXPECT_EQ(ik->positionWeight(), overall);
  EXPECT_EQ(hand.rotationWeight(), rotation);

  // A kill does not block later tweens: a new one runs to its end within the step and lands
  // exactly on 0.
  IKUtils::DOPositionWeight(*ik, 0.0f, 0.2f);
  stepSeconds(0.5f);
  EXPECT_EQ(ik->positionWeight(), 0.0f);
}

}  // namespace
}  // namespace vandoly
