// The configurations of the sample posing level's IK step, played from the
// content file through the level's touch source.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/ik/BipedIK.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/PreferenceStore.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/flow/TemplateReferences.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKProgressProvider.h"
#include "game/posing/IKStepPoint.h"
#include "game/timeline/AccumulatedMovementProgressProvider.h"
#include "game/timeline/LinearStepTimelineUpdater.h"
#include "game/timeline/ProgressCondition.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/Timeline.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/game/timeline/StickFigureScene.h"

namespace vandoly {
namespace {

class PoseSampleConfigurationTest : public testing::StickFigureScene {
 protected:
  PoseSampleConfigurationTest() : switches(makeObject("Switches")) {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    switches->ik.setEnabled(true);
    addMainCamera();
    engine::instantiate(loadTemplate("UI/GameplayUI"));  // the HUD draws the guide points' circles
    auto& managerObject = makeObject("GameManager");
    auto* references = managerObject.addComponent<TemplateReferences>();
    for (const char* e : {"LeftHand", "RightHand"})
      references->guidePointsTouchPlanes.emplace_back(
          &loadTemplate(std::string("Posing/GuidePoints/TouchPlanes/") + e));
    auto* manager = managerObject.addComponent<GameManager>();
    manager->templateReferences = references;
    manager->levelIndex = 1;
    level = engine::instantiate(loadTemplate("Levels/PoseSampleLevel"))->getComponent<StepRunnerLevel>();
    stepFrames(1);
    point = level->object().getComponentInChildren<IKStepPoint>();
  }
  ~PoseSampleConfigurationTest() override { GameManager::Instance = nullptr; }

  size_t accumulatedProviders() const {
    size_t live = 0;
    if (auto* measure = TransformUtils::find<IKProgressProvider>(&point->transform(), IKStepPoint::kSearchDepth, true))
      for (auto* p : measure->object().getComponents<AccumulatedMovementProgressProvider>())
        live += p->isPendingDestroy() ? 0 : 1;
    return live;
  }

  testing::DormantSwitches switches;
  StepRunnerLevel* level = nullptr;
  IKStepPoint* point = nullptr;
};

// The finger script plays the step from the run's start; the first attempt
// stops after the right hand was held back, fails as a death does (the step
// point resets, the rewind sends the run back to its start) and the second
// attempt plays the whole script to the win.
TEST_F(PoseSampleConfigurationTest, TheHandsStayLeashedAndAutocompleteOnlyAfterTheirSummedMovementInEveryAttempt) {
  ASSERT_NE(point, nullptr);
  engine::BipedIKLimb& rightArm =
      *level->object().getComponentInChildren<engine::BipedIK>()->limb(engine::BipedLimbChain::RightArm);
  const float authoredPull = rightArm.pull();
  const engine::InputScript script =
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/PoseConfigurationSample.txt");

  for (const int attempt : {1, 2}) {
    SCOPED_TRACE(attempt);
    world.system<engine::InputSystem>().play(script);
    const int lastFrame = attempt == 1 ? 200 : 600;
    float widest = 0.0f;
    bool checkedHeldBack = false;
    for (int frame = 0; frame <= lastFrame && !level->finished; ++frame) {
      stepFrames(1);
      // From the frame the configurations have run on the created inputs.
      if (!point->slidersCreated || !point->autocompletionCondition || point->guidePoints.size() != 2) continue;
      IKGuidePoint& left = *point->guidePoints[0];
      IKGuidePoint& right = *point->guidePoints[1];
      ASSERT_EQ(left.effectorType, engine::BipedEffector::LeftHand);
      widest = std::max(widest, engine::math::distance(left.controlPoint->position(), right.controlPoint->position()));
      EXPECT_FLOAT_EQ(rightArm.pull(), 0.5f) << frame;
      EXPECT_EQ(accumulatedProviders(), 1u) << frame;
      if (frame == 200) {
        // Lifted on its target, but the hands have not yet moved 0.9 units together.
        EXPECT_LT(right.getProgress(), right.autocompletionThreshold);
        EXPECT_FALSE(right.autocompleted);
        EXPECT_FALSE(point->autocompletionCondition->checkProgressCondition());
        checkedHeldBack = true;
      }
      if (frame == 229) {
        EXPECT_TRUE(right.autocompleted);  // lifted again after the wiggle
      }
    }
    EXPECT_TRUE(checkedHeldBack);
    // The leash of 0.75 was reached and held (the guide points' own reach
    // may overshoot it by a hair within a frame).
    EXPECT_GT(widest, 0.74f);
    EXPECT_LT(widest, 0.76f);
    if (attempt == 2) break;

    point->reset();
    EXPECT_FLOAT_EQ(rightArm.pull(), authoredPull);
    stepFrames(1);
    EXPECT_EQ(accumulatedProviders(), 0u);
    EXPECT_EQ(point->autocompletionCondition.get(), nullptr);
    stepSeconds(IKStepPoint::kReactivationDelaySeconds + 0.1f);
    level->player->updater->timeline()->setTime(0.0f, true, true);
  }
  EXPECT_TRUE(level->finished);

  // The step point resets after its fade-out: the pull and the measure go.
  for (int frame = 0; frame < 180 && point->slidersCreated; ++frame) stepFrames(1);
  stepFrames(1);
  EXPECT_FALSE(point->slidersCreated);
  EXPECT_FLOAT_EQ(rightArm.pull(), authoredPull);
  EXPECT_EQ(accumulatedProviders(), 0u);
  EXPECT_EQ(point->autocompletionCondition.get(), nullptr);
}

}  // namespace
}  // namespace vandoly
