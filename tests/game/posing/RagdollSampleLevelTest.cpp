// The ragdoll sample level from its content file: the player's run stops at
// a ragdoll step point whose puppet guide point for the right hand is
// generated from the step animation. A scripted finger through the level's
// touch source grabs the hand; the player is knocked out (a real failure:
// the failure behaviour ragdolls the figure and the rewind runs back), the
// finger double-taps the rewind hint, and on the retry it drags the hand onto
// the trigger above it: the step completes and the run goes on to the win.
#include <gtest/gtest.h>

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/posing/PuppetGuidePoint.h"
#include "game/timeline/CollisionTriggerProgressProvider.h"
#include "game/timeline/ProgressProviderContainer.h"
#include "tests/game/posing/RagdollSampleScene.h"

namespace vandoly {
namespace {

// The frame the script knocks the player out at: the finger holds the hand.
constexpr int kKnockOutFrame = 100;

using RagdollSampleLevelTest = testing::RagdollSampleScene;

TEST_F(RagdollSampleLevelTest, AKnockedOutGrabIsRetriedAndTheHandOnTheTriggerWinsWithTheLimbMassUnchanged) {
  ASSERT_NE(point, nullptr);
  ASSERT_NE(puppet, nullptr);
  const float authoredMass = handBody()->mass();
  EXPECT_FLOAT_EQ(puppet->mappingWeight(), 0.0f) << "the figure starts on its animation";
  playScript();
  int frame = 0;
  auto stepTo = [&](int last) {
    for (; frame < last; ++frame) stepFrames(1);
  };

  stepTo(kKnockOutFrame);
  ASSERT_EQ(point->guidePoints.size(), 1u) << "the content is live before the finger grabs";
  auto* hand = dynamic_cast<PuppetGuidePoint*>(point->guidePoints[0].get());
  ASSERT_NE(hand, nullptr);
  EXPECT_EQ(hand->object().name(), "Puppet Guide Point");
  EXPECT_EQ(hand->limb, Limb::RightHand);
  EXPECT_EQ(hand->effectorType, engine::BipedEffector::RightHand);
  EXPECT_EQ(hand->joint->connectedBody.get(), handBody()) << "jointed to the hand's muscle";
  EXPECT_EQ(hand->puppet.get(), puppet);
  EXPECT_TRUE(hand->isTouchDown);
  EXPECT_TRUE(hand->unpinned);
  EXPECT_FLOAT_EQ(puppet->mappingWeight(), 1.0f);
  EXPECT_FLOAT_EQ(puppet->pinWeight(), 0.0f) << "limp while held";
  EXPECT_TRUE(player->updater->requiredDelayedTick);
  engine::SceneObject* container = point->guidePointsContainer.get();
  ASSERT_NE(container, nullptr);
  EXPECT_NE(container->getComponent<ProgressProviderContainer>(), nullptr);
  EXPECT_NE(container->transform().find("IKProgressProvider/Target Orientation"), nullptr);
  EXPECT_EQ(container->transform().find("Original Orientation"), nullptr);
  EXPECT_NE(dynamic_cast<CollisionTriggerProgressProvider*>(point->progressProvider.get()), nullptr)
      << "the hand's trigger provider comes first under the point";

  FailureContext knockOut;
  knockOut.player = player;
  player->die(knockOut);
  stepTo(frame + 2);
  EXPECT_FALSE(point->isActive()) << "a failure ends the attempt";
  EXPECT_EQ(point->guidePointsContainer, nullptr);
  EXPECT_FALSE(player->updater->requiredDelayedTick);
  EXPECT_FLOAT_EQ(puppet->mappingWeight(), 1.0f) << "the failure owns the weights";
  const int calmed = stepUntil([&] { return puppet->mode() == engine::PuppetMode::Kinematic; }, 80);
  EXPECT_NEAR(calmed, 59, 1) << "calmed 1 s after the end, dead or not";
  stepFrames(2);
  EXPECT_EQ(puppet->mode(), engine::PuppetMode::Active);
  frame += calmed + 2;

  const int won =
      stepUntil([&] { return point->wasActive() && !point->isActive() && !point->guidePoints.empty(); }, 400);
  ASSERT_GT(won, 0) << "the retried drag reaches the trigger";
  frame += won;
  EXPECT_FALSE(player->dead);
  EXPECT_GT(point->getProgress(), point->progressToFinish);
  EXPECT_TRUE(point->guidePoints[0]->isTouchDown) << "the finger still holds the hand";
  stepTo(frame + 31);
  EXPECT_FLOAT_EQ(puppet->mappingWeight(), 0.0f) << "back on the animation 0.5 s after the completion";
  EXPECT_FLOAT_EQ(puppet->pinWeight(), 1.0f);
  const int removed = stepUntil([&] { return point->guidePointsContainer == nullptr; }, 40);
  ASSERT_GT(removed, 0) << "the content goes 1 s after the completion";
  EXPECT_EQ(puppet->mode(), engine::PuppetMode::Kinematic);
  EXPECT_FLOAT_EQ(puppet->pinWeight(), 1.0f);
  stepFrames(1);
  EXPECT_EQ(puppet->mode(), engine::PuppetMode::Kinematic);
  stepFrames(1);
  EXPECT_EQ(puppet->mode(), engine::PuppetMode::Active) << "two frames later";

  ASSERT_GT(stepUntil([&] { return level->finished; }, 400), 0);
  EXPECT_EQ(player->failureCount, 1);
  EXPECT_FLOAT_EQ(handBody()->mass(), authoredMass);
}

}  // namespace
}  // namespace vandoly
