// Plays content/Levels/PosingVariantsSampleLevel through the level's touch
// source: the finger drags the held right hand out to the side until the
// character has been pulled far enough, lets go (the hand's weight fades to
// 0), then bends the prop's chain along its touch line and lets go there.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedIK.h"
#include "engine/ik/FABRIKChain.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/posing/FABRIKGuidePoint.h"
#include "game/posing/HeldIKGuidePoint.h"
#include "game/posing/IKGuidePointYAboveSnapper.h"
#include "game/posing/PullAnimatorUsingHeldIKGuidePoint.h"
#include "game/timeline/PullAnimatorProgressProvider.h"
#include "tests/game/timeline/StickFigureScene.h"
#include "tests/support/Near.h"

namespace vandoly {
namespace {

class PosingVariantsSampleTest : public testing::StickFigureScene {
 protected:
  PosingVariantsSampleTest() {
    engine::Screen::reset();
    camera = addMainCamera();
    level = engine::instantiate(loadTemplate("Levels/PosingVariantsSampleLevel"));
    stepFrames(1);
  }
  template <typename T>
  T& at(const char* path) {
    engine::Transform* found = level->transform().find(path);
    EXPECT_NE(found, nullptr) << path;
    return *found->object().getComponent<T>();
  }
  engine::Camera* camera = nullptr;
  engine::SceneObject* level = nullptr;
};

TEST_F(PosingVariantsSampleTest, TheHeldHandPullsTheCharacterAndThePropBendsAlongItsLine) {
  auto& hand = at<HeldIKGuidePoint>("Hand Plane/RightHand Guide Point");
  auto& puller = at<PullAnimatorUsingHeldIKGuidePoint>("Puller");
  auto& pull = at<PullAnimatorProgressProvider>("Pull Progress");
  auto& prop = at<FABRIKGuidePoint>("Prop Line/Prop Tip Point");
  auto& chain = at<engine::FABRIKChain>("Prop Chain");
  engine::Transform& figure = *level->transform().find("StickFigure");
  engine::BipedIKEffector& rightHand = *figure.object().getComponent<engine::BipedIK>()->effector(
      engine::BipedEffector::RightHand);
  const float figureStart = figure.position().x;
  world.system<engine::InputSystem>().play(
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/PosingVariantsSample.txt"));

  stepFrames(9);
  ASSERT_TRUE(hand.initialized);
  ASSERT_TRUE(prop.initialized);
  auto* snapper = at<IKGuidePoint>("Hand Plane/LeftHand Guide Point").snapper.get();
  EXPECT_NE(dynamic_cast<IKGuidePointYAboveSnapper*>(snapper), nullptr) << "the left hand's snapper is found";
  EXPECT_EQ(rightHand.positionWeight(), 0.0f);
  EXPECT_EQ(pull.getProgress(), 1.0f);

  stepFrames(31);  // the drag, up to the frame of the release
  EXPECT_TRUE(hand.isTouchDown);
  EXPECT_GT(rightHand.positionWeight(), 0.0f);
  EXPECT_EQ(pull.getProgress(), 0.0f) << "pulled far enough";
  EXPECT_GT(figure.position().x, figureStart + 0.05f) << "the character followed the hand";

  stepFrames(1);  // frame 40: the finger lifts
  EXPECT_FALSE(hand.isTouchDown);
  EXPECT_FALSE(puller.isPulled() && hand.isTouchDown);
  EXPECT_TRUE(hand.fadingOut);
  stepFrames(40);
  EXPECT_EQ(rightHand.positionWeight(), 0.0f);
  EXPECT_FALSE(hand.fadingOut);
  const float figureAfterPull = figure.position().x;

  stepFrames(20);  // frame 100: the chain is bent
  EXPECT_TRUE(prop.isTouchDown);
  EXPECT_FALSE(hand.isTouchDown) << "the nearer point took the touch";
  EXPECT_LT(prop.tipBone->position().x, 2.2f - 0.3f);
  EXPECT_NEAR(prop.controlPoint->position().y, 1.2f, 0.05f) << "held to the line";
  EXPECT_FLOAT_EQ(figure.position().x, figureAfterPull) << "only a held hand pulls";

  stepFrames(11);  // frame 111: released on the line
  EXPECT_FALSE(prop.isTouchDown);
  EXPECT_TRUE(prop.movingToBone);
  stepFrames(10);
  EXPECT_VEC3_WITHIN(chain.targetPosition(), prop.controlPoint->position(), 1e-3f) << "the chain follows the ease";
  stepSeconds(0.5f);
  EXPECT_FALSE(prop.movingToBone);
  // Idle again, the point rides on the tip, on the line's plane.
  EXPECT_NEAR(prop.controlPoint->position().z, 0.0f, 1e-3f);
  EXPECT_VEC3_WITHIN(prop.controlPoint->position(), prop.tipBone->position(), 1e-3f);
}

}  // namespace
}  // namespace vandoly
