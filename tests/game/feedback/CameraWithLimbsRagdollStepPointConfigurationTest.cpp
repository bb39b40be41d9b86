// A ragdoll step whose point carries a framing preset and the limbs
// configuration: once the step's guide points exist, the camera rig frames
// the player's bones of their limbs.
#include "game/feedback/CameraWithLimbsRagdollStepPointConfiguration.h"

#include <gtest/gtest.h>

#include "game/feedback/CameraMultiTarget.h"
#include "game/feedback/CameraMultiTargetDefinition.h"
#include "tests/game/posing/RagdollSampleScene.h"

namespace vandoly {
namespace {

class CameraWithLimbsRagdollStepPointConfigurationTest : public testing::RagdollSampleScene {};

TEST_F(CameraWithLimbsRagdollStepPointConfigurationTest, ThePresetFramesTheBoneOfEachGuidePointsLimb) {
  ASSERT_NE(point, nullptr);
  auto* rig = camera->object().addComponent<CameraMultiTarget>();
  auto* preset = point->object().addComponent<CameraMultiTargetDefinition>();
  // Added before the script starts, so the configuration is already in place when the guide points
  // appear.
  point->object().addComponent<CameraWithLimbsRagdollStepPointConfiguration>();
  playScript();
  ASSERT_GT(stepUntil([&] { return !point->guidePoints.empty(); }, 400), 0);
  // The framing is checked one frame after the guide points appear, and not in the moment they do.
  stepFrames(1);

  // The expected bone is looked up on the puppet's target animator, so the test holds for whatever
  // name the right hand bone has. The step's single guide limb must give exactly one object, in
  // the preset and in the rig alike.
  const engine::Transform* hand = PuppetUtils::getLimb(*puppet->targetAnimator, Limb::RightHand);
  ASSERT_NE(hand, nullptr);
  ASSERT_EQ(preset->cameraSceneObjects.size(), 1u);
  EXPECT_EQ(preset->cameraSceneObjects[0].get(), &hand->object());
  ASSERT_EQ(rig->_targets.size(), 1u);
  EXPECT_EQ(rig->_targets[0].get(), &hand->object());
}

TEST_F(CameraWithLimbsRagdollStepPointConfigurationTest, WithoutAPresetNothingIsFramed) {
  ASSERT_NE(point, nullptr);
  auto* rig = camera->object().addComponent<CameraMultiTarget>();
  point->object().addComponent<CameraWithLimbsRagdollStepPointConfiguration>();
  // The same wait as with a preset, so that an empty rig means nothing was framed and not that the
  // check came too early.
  playScript();
  ASSERT_GT(stepUntil([&] { return !point->guidePoints.empty(); }, 400), 0);
  stepFrames(1);
  EXPECT_TRUE(rig->_targets.empty());
}

}  // namespace
}  // namespace vandoly
