// The humanoid bone map an animator answers bone lookups from.
#include <gtest/gtest.h>

#include "engine/animation/HumanoidAvatar.h"
#include "tests/engine/animation/AnimationRig.h"

namespace engine::testing {
namespace {

// Pairs the rig's skeleton with a bone map that tests hand to the animator themselves, so the case
// without a map can be tried too.
class HumanoidBones : public AnimationRig {
 protected:
  HumanoidBones() {
    map.name = "Stick";
    // Paths start below the animator's own object, so "Hero" is not part of them. The rig has no
    // right leg; that entry is there for the failed lookup.
    map.bones = {{HumanBone::Hips, "Hips"},
                 {HumanBone::Spine, "Hips/Spine"},
                 {HumanBone::Head, "Hips/Spine/Head"},
                 {HumanBone::LeftUpperLeg, "Hips/LeftLeg"},
                 {HumanBone::RightUpperLeg, "Hips/RightLeg"}};
  }
  HumanoidAvatar map;
};

TEST_F(HumanoidBones, BonesComeFromTheMapsPaths) {
  // Assigning the field is enough; lookups need no rebind after it.
  animator->avatar = &map;
  EXPECT_TRUE(animator->isHuman());
  EXPECT_EQ(animator->getBoneTransform(HumanBone::Hips), &hips.transform());
  EXPECT_EQ(animator->getBoneTransform(HumanBone::Spine), &spine.transform());
  EXPECT_EQ(animator->getBoneTransform(HumanBone::Head), &head.transform());
  EXPECT_EQ(animator->getBoneTransform(HumanBone::LeftUpperLeg), &leftLeg.transform());
  EXPECT_EQ(animator->getBoneTransform(HumanBone::Chest), nullptr);  // not in the map
}

TEST_F(HumanoidBones, APathThatNamesNothingGivesNoBoneAndAWarning) {
  animator->avatar = &map;
  EXPECT_EQ(animator->getBoneTransform(HumanBone::RightUpperLeg), nullptr);
  // The warning names the map, the path, the object and the bone, which is what it takes to find
  // the bad entry.
  EXPECT_TRUE(
      log.contains("Humanoid bone map \"Stick\": no bone \"Hips/RightLeg\" below \"Hero\" for RightUpperLeg"));
}

TEST_F(HumanoidBones, WithoutAMapThereAreNoBones) {
  EXPECT_FALSE(animator->isHuman());
  EXPECT_EQ(animator->getBoneTransform(HumanBone::Hips), nullptr);
  HumanoidAvatar headless;
  // Hips alone do not make a map human, yet the lookup below still answers for the bone it has.
  // The two questions are independent.
  headless.bones = {{HumanBone::Hips, "Hips"}};
  animator->avatar = &headless;
  EXPECT_FALSE(animator->isHuman());
  EXPECT_EQ(animator->getBoneTransform(HumanBone::Hips), &hips.transform());
}

TEST_F(HumanoidBones, AClipCurveNamingAMissingBoneIsSkippedWithAWarning) {
  BoneCurve tail;
  tail.path = "Hips/Tail";
  tail.position = {{0.0f, Vec3(1)}};
  walk->curves.push_back(tail);
  // Set again so that the clip is bound with the curve just added.
  animator->setController(controller);
  EXPECT_TRUE(log.contains("Animation clip \"Walk\": no bone \"Hips/Tail\" below \"Hero\"; its curve is skipped"));
  animator->play("Walk", 0, 0.5f);
  animator->update(0.0f);
  // Halfway through Walk the hips' own curve gives a height of 1.5.
  EXPECT_FLOAT_EQ(hipsPosition().y, 1.5f);  // the rest still plays
}

}  // namespace
}  // namespace engine::testing
