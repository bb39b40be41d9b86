// The sample posing level from its content file: the player's run stops at
// a real IK step point whose guide points, snapshots, planes and progress
// are generated from the step animation; a scripted finger through the
// level's touch source raises both hands into the target pose.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ik/BipedIK.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/PreferenceStore.h"
#include "game/common/TransformUtils.h"
#include "game/flow/GameManager.h"
#include "game/flow/TemplateReferences.h"
#include "game/posing/IKBoneOrientation.h"
#include "game/posing/IKBoneOrientationCache.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKProgressProvider.h"
#include "game/posing/IKStepPoint.h"
#include "game/timeline/LinearStepTimelineUpdater.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/Timeline.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/game/timeline/StickFigureScene.h"

namespace vandoly {
namespace {

class PoseSampleLevelTest : public testing::StickFigureScene {
 protected:
  PoseSampleLevelTest() : switches(makeObject("Switches")) {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    switches->ik.setEnabled(true);
    engine::SceneObject& cameraObject = makeObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 3, -8});
    cameraObject.transform().setRotation(engine::math::fromEuler(15, 0, 0));
    camera = cameraObject.addComponent<engine::Camera>();
    auto& managerObject = makeObject("GameManager");
    auto* references = managerObject.addComponent<TemplateReferences>();
    for (const char* e : {"LeftHand", "RightHand", "LeftFoot", "RightFoot"})
      references->guidePointsTouchPlanes.emplace_back(&loadTemplate(std::string("Posing/GuidePoints/TouchPlanes/") + e));
    manager = managerObject.addComponent<GameManager>();
    manager->templateReferences = references;
    manager->levelIndex = 1;
    level = engine::instantiate(loadTemplate("Levels/PoseSampleLevel"))->getComponent<StepRunnerLevel>();
    stepFrames(1);
    point = level->object().getComponentInChildren<IKStepPoint>();
    timeline = level->player->updater->timeline();
  }
  ~PoseSampleLevelTest() override { GameManager::Instance = nullptr; }

  void stepUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int n = 0; n < limit && !done(); ++n) stepFrames(1);
  }
  engine::Vec3 screen(engine::Vec3 world) { return camera->worldToScreenPoint(world); }

  bool lastSliders = false;
  testing::DormantSwitches switches;
  engine::Camera* camera = nullptr;
  GameManager* manager = nullptr;
  StepRunnerLevel* level = nullptr;
  IKStepPoint* point = nullptr;
  Timeline* timeline = nullptr;
};

TEST_F(PoseSampleLevelTest, AScriptedFingerPosesBothHandsAndTheRunGoesOnToTheWin) {
  ASSERT_NE(point, nullptr);
  world.system<engine::InputSystem>().play(
      engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/PoseSample.txt"));
  int frame = 0;
  auto trace = [&] {
    ++frame;
    if (frame % 5 == 0 || point->slidersCreated != lastSliders) {
      lastSliders = point->slidersCreated;
      std::printf("f%d t=%.4f active %d pre %d sliders %d progress %.3f", frame, timeline->getGlobalTime(), point->active,
                  point->slidersPreCreated, point->slidersCreated, point->getProgress());
      for (auto& gp : point->guidePoints)
        std::printf(" | %s down %d ac %d p %.3f", gp->object().name().c_str(), gp->isTouchDown, gp->autocompleted,
                    gp->getProgress());
      std::printf("\n");
    }
    return level->finished;
  };
  stepUntil(trace, 600);
  EXPECT_TRUE(level->finished);
}

}  // namespace
}  // namespace vandoly
namespace vandoly { namespace {
TEST_F(PoseSampleLevelTest, Probe) {
  world.system<engine::InputSystem>().play(engine::InputScript::load("/tmp/x/probe.txt"));
  stepFrames(169);
  auto* target = TransformUtils::find<IKBoneOrientationCache>(&point->transform(), 5, true);
  for (auto& gp : point->guidePoints) {
    engine::Vec3 s = screen(gp->controlPoint->position());
    engine::Vec3 t = target->getCachedOrientation(gp->effectorType)->transform().position(); engine::Vec3 ts = screen(t);
    std::printf("%s cp screen (%.0f %.0f) target screen (%.0f %.0f) measures %zu\n", gp->object().name().c_str(), s.x, s.y, ts.x, ts.y, gp->orientationProgresses.size());
  }
}
}}
