/*
 * Checks how BipedIK gets a rig when none was set by hand: it takes it from the Animator on the
 * same object, whose avatar maps human bones to transform paths. The fixture fills the map but
 * does not assign it, so a test decides whether the solver finds the avatar at once, a frame
 * later, or with a bone missing. The last test sets a rig by hand and adds a neck to its spine.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ik/BipedIK.h"
#include "tests/engine/ik/StickFigure.h"
#include "tests/support/WorldTest.h"

namespace engine {
namespace {

using testing::StickFigure;

class BipedRigTest : public testing::WorldTest {
 protected:
  BipedRigTest() : figure(world) {
    map.name = "Stick";
    // The paths start below the hero and must match the names and nesting that StickFigure builds,
    // because a bone is found by its path alone.
    map.bones = {{HumanBone::Hips, "Pelvis"},
                 {HumanBone::Spine, "Pelvis/Spine"},
                 {HumanBone::Chest, "Pelvis/Spine/Chest"},
                 {HumanBone::Head, "Pelvis/Spine/Chest/Head"},
                 {HumanBone::LeftUpperArm, "Pelvis/Spine/Chest/LeftUpperArm"},
                 {HumanBone::LeftLowerArm, "Pelvis/Spine/Chest/LeftUpperArm/LeftForearm"},
                 {HumanBone::LeftHand, "Pelvis/Spine/Chest/LeftUpperArm/LeftForearm/LeftHand"},
                 {HumanBone::RightUpperArm, "Pelvis/Spine/Chest/RightUpperArm"},
                 {HumanBone::RightLowerArm, "Pelvis/Spine/Chest/RightUpperArm/RightForearm"},
                 {HumanBone::RightHand, "Pelvis/Spine/Chest/RightUpperArm/RightForearm/RightHand"},
                 {HumanBone::LeftUpperLeg, "Pelvis/LeftThigh"},
                 {HumanBone::LeftLowerLeg, "Pelvis/LeftThigh/LeftCalf"},
                 {HumanBone::LeftFoot, "Pelvis/LeftThigh/LeftCalf/LeftFoot"},
                 {HumanBone::RightUpperLeg, "Pelvis/RightThigh"},
                 {HumanBone::RightLowerLeg, "Pelvis/RightThigh/RightCalf"},
                 {HumanBone::RightFoot, "Pelvis/RightThigh/RightCalf/RightFoot"}};
    animator = figure.hero->addComponent<Animator>();
  }

  StickFigure figure;
  HumanoidAvatar map;
  Animator* animator;
};

TEST_F(BipedRigTest, AnEmptyRigIsBuiltFromTheAnimatorsBoneMap) {
  animator->avatar = &map;
  EXPECT_EQ(BipedRig::fromAnimator(*animator), figure.rig());

  auto* ik = figure.hero->addComponent<BipedIK>();
  // No frame has been stepped, so adding the component is enough when the avatar is already there.
  EXPECT_TRUE(ik->isReady());
  EXPECT_EQ(ik->references(), figure.rig());
  EXPECT_EQ(ik->effector(BipedEffector::LeftHand)->bone(), figure.leftHand);
}

TEST_F(BipedRigTest, ABoneMapThatArrivesAfterTheSolverIsStillUsed) {
  auto* ik = figure.hero->addComponent<BipedIK>();
  // Without an avatar the rig is wholly empty. That counts as waiting and not as an error, which
  // is why the log must stay free of BipedIK messages.
  EXPECT_FALSE(ik->isReady());
  animator->avatar = &map;
  stepFrames(1);
  EXPECT_TRUE(ik->isReady());
  EXPECT_FALSE(log.contains("BipedIK"));
}

TEST_F(BipedRigTest, ABoneTheMapLacksIsNamedInTheError) {
  // A map with one gap is treated differently from no map: the solver reports the bone under its
  // rig name, so RightLowerLeg appears as rightCalf.
  std::erase_if(map.bones, [](const HumanBoneMapping& m) { return m.bone == HumanBone::RightLowerLeg; });
  animator->avatar = &map;
  auto* ik = figure.hero->addComponent<BipedIK>();
  stepFrames(2);
  EXPECT_FALSE(ik->isReady());
  EXPECT_EQ(log.count("BipedIK on \"Hero\": the rig reference \"rightCalf\" is empty"), 1);
}

TEST_F(BipedRigTest, ANeckListedInTheSpineIsBentByTheHeadButNotByTheShoulders) {
  Transform& neck = SceneObject::create("Neck", figure.chest)->transform();
  neck.setPosition({0.0f, 1.5f, 0.0f});
  // The head must hang below the neck, since the neck becomes the last entry of the spine and each
  // rig bone has to be below the one before it.
  figure.head->setParent(&neck);
  BipedRig rig = figure.rig();
  rig.spine.push_back(&neck);
  auto* ik = figure.hero->addComponent<BipedIK>();
  ik->setReferences(rig);
  ASSERT_TRUE(ik->isReady());

  const Vec3 shoulder = figure.leftUpperArm->position();
  BipedIKEffector& e = *ik->effector(BipedEffector::LeftShoulder);
  e.setPosition(shoulder + Vec3(0.0f, 0.0f, 0.1f));
  e.setPositionWeight(1.0f);
  stepFrames(1);
  // The neck is a sibling of the upper arms, so turning it cannot move a shoulder. The shoulder
  // starts at z = 0 and must come within 0.01 of the target's 0.1 although the neck is listed in
  // the spine.
  EXPECT_NEAR(figure.leftUpperArm->position().z, 0.1f, 0.01f) << figure.leftUpperArm->position().z;
}

}  // namespace
}  // namespace engine
