// The dance sample level from its content file: the dancing step point on
// the "Dance" clip gives the player a handle on the figure's right hand
// while the timeline runs on at normal speed. A scripted finger through the
// level's touch source pulls the hand during the dance; the step completes
// exactly at its step time, the hand blends back to the animation over
// 0.5 s and the handle goes 1 s later.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/ik/BipedIK.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/services/PreferenceStore.h"
#include "game/flow/GameManager.h"
#include "game/flow/TemplateReferences.h"
#include "game/posing/CancelOverlapingGuidePoints.h"
#include "game/posing/IKGuidePoint.h"
#include "game/timeline/DancingStepPoint.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/Timeline.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/game/timeline/StickFigureScene.h"

namespace vandoly {
namespace {

// The warm-up lasts 1 s and the dance 2 s; the step time 0.75 of the dance.
constexpr float kStepTime = 2.5f;

class DanceSampleLevel : public testing::StickFigureScene {
 protected:
  DanceSampleLevel() : switches(makeObject("Switches")) {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    switches->ik.setEnabled(true);
    camera = addMainCamera();
    auto& managerObject = makeObject("GameManager");
    auto* references = managerObject.addComponent<TemplateReferences>();
    for (const char* e : {"LeftHand", "RightHand", "LeftFoot", "RightFoot"})
      references->guidePointsTouchPlanes.emplace_back(&loadTemplate(std::string("Posing/GuidePoints/TouchPlanes/") + e));
    manager = managerObject.addComponent<GameManager>();
    manager->templateReferences = references;
    level = engine::instantiate(loadTemplate("Levels/DanceSampleLevel"))->getComponent<StepRunnerLevel>();
    stepFrames(1);
    point = level->object().getComponentInChildren<DancingStepPoint>();
    timeline = level->player->updater->timeline();
    ik = level->object().getComponentInChildren<engine::BipedIK>();
  }
  ~DanceSampleLevel() override { GameManager::Instance = nullptr; }

  bool stepUntil(const std::function<bool()>& done, int limit = 600) {
    for (int n = 0; n < limit && !done(); ++n) stepFrames(1);
    return done();
  }
  engine::Vec2 pixelOf(const engine::Vec3& world) const {
    const engine::Vec3 s = camera->worldToScreenPoint(world);
    return {s.x, s.y};
  }

  testing::DormantSwitches switches;
  engine::Camera* camera = nullptr;
  GameManager* manager = nullptr;
  StepRunnerLevel* level = nullptr;
  DancingStepPoint* point = nullptr;
  Timeline* timeline = nullptr;
  engine::BipedIK* ik = nullptr;
};

TEST_F(DanceSampleLevel, TheFingerPullsTheHandWhileTheDancePlaysOnAndTheStepEndsAtItsTime) {
  ASSERT_NE(point, nullptr);
  world.system<engine::InputSystem>().play(
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/DanceSample.txt"));
  ASSERT_TRUE(stepUntil([&] { return !point->guidePoints.empty(); }, 5)) << "the window is open from the start";
  EXPECT_TRUE(point->isActive());
  ASSERT_EQ(point->guidePoints.size(), 1u);
  IKGuidePoint& hand = *point->guidePoints[0];
  EXPECT_EQ(hand.object().name(), "RightHand Guide Point");
  EXPECT_EQ(point->guidePointsContainer->name(), "Generated for: StickFigure");
  EXPECT_NE(point->guidePointsContainer->getComponent<CancelOverlapingGuidePoints>(), nullptr);
  EXPECT_EQ(hand.ik.get(), ik);

  // Normal speed throughout: every frame moves the playhead by one frame time.
  const float frame = world.clock().frameTime;
  float last = timeline->getGlobalTime();
  float completedAt = -1.0f;
  bool pulled = false;
  while (completedAt < 0.0f && engine::Time::time() < 5.0f) {
    stepFrames(1);
    const float now = timeline->getGlobalTime();
    ASSERT_NEAR(now - last, frame, 1e-4f) << "at " << now;
    last = now;
    if (hand.isTouchDown && now > 1.5f && now < 2.0f) {
      const engine::Vec3 bone = ik->effector(engine::BipedEffector::RightHand)->bone()->position();
      pulled = pulled || bone.y > 1.7f;
    }
    if (!point->isActive()) completedAt = now;
  }
  EXPECT_TRUE(pulled) << "the finger held the hand up over the shoulder during the dance";
  EXPECT_GE(completedAt, kStepTime);
  EXPECT_LT(completedAt, kStepTime + frame) << "completes exactly when the playhead passes the step time";

  engine::BipedIKEffector& effector = *ik->effector(engine::BipedEffector::RightHand);
  stepSeconds(0.25f);
  EXPECT_GT(effector.positionWeight(), 0.0f);
  EXPECT_LT(effector.positionWeight(), 1.0f) << "blending back to the animation";
  stepSeconds(0.3f);
  EXPECT_NEAR(effector.positionWeight(), 0.0f, 1e-4f);
  EXPECT_TRUE(point->guidePointsContainer->activeSelf()) << "the handle stays a second";
  stepSeconds(0.5f);
  EXPECT_FALSE(point->guidePointsContainer->activeSelf());
}

TEST_F(DanceSampleLevel, ARewindDoesNotOfferTheDanceAgain) {
  ASSERT_NE(point, nullptr);
  ASSERT_TRUE(stepUntil([&] { return !point->isActive() && point->wasActive(); }, 400));
  point->reset();
  EXPECT_TRUE(point->wasActive()) << "kept through the reset";
  EXPECT_FALSE(point->tryActivate(1.0f));
  EXPECT_FLOAT_EQ(point->leadUpDuration, 2.0f) << "one step duration by default";
}

}  // namespace
}  // namespace vandoly
