// The ragdoll sample level from its content file: the player's run stops at
// a ragdoll step point whose puppet guide point for the right hand is
// generated from the step animation; a scripted finger through the level's
// touch source drags the hand onto the trigger above it.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/puppet/RagdollPuppet.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/services/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "game/flow/GameManager.h"
#include "game/flow/TemplateReferences.h"
#include "game/posing/PuppetGuidePoint.h"
#include "game/posing/PuppetUtils.h"
#include "game/posing/RagdollStepPoint.h"
#include "game/timeline/LinearStepTimelineUpdater.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/Timeline.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/game/timeline/StickFigureScene.h"

namespace vandoly {
namespace {

class RagdollSampleLevelTest : public testing::StickFigureScene {
 protected:
  RagdollSampleLevelTest() : switches(makeObject("Switches")) {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    switches->ik.setEnabled(true);
    switches->allowDying.setEnabled(true);
    camera = addMainCamera();
    auto& managerObject = makeObject("GameManager");
    references = managerObject.addComponent<TemplateReferences>();
    references->puppetGuidePoint = &loadTemplate("Posing/GuidePoints/Puppet");
    manager = managerObject.addComponent<GameManager>();
    manager->templateReferences = references;
    manager->levelIndex = 1;
    world.system<engine::EventSystem>();
    engine::instantiate(loadTemplate("UI/GameplayUI"));
    level = engine::instantiate(loadTemplate("Levels/RagdollSampleLevel"))->getComponent<StepRunnerLevel>();
    stepFrames(1);
    point = level->object().getComponentInChildren<RagdollStepPoint>();
    player = level->player.get();
    timeline = player->updater->timeline();
    puppet = player->puppet.get();
  }
  ~RagdollSampleLevelTest() override { GameManager::Instance = nullptr; }

  int stepUntil(const std::function<bool()>& done, int limit) {
    for (int n = 1; n <= limit; ++n) {
      stepFrames(1);
      if (done()) return n;
    }
    return -1;
  }
  void playScript() {
    world.system<engine::InputSystem>().play(
        engine::InputScript::load(std::string(VANDOLY_SOURCE_DIR) + "/content/Input/RagdollSample.txt"));
  }
  engine::Rigidbody* handBody() { return PuppetUtils::getLimbMuscle(*puppet, Limb::RightHand)->rigidbody(); }

  testing::DormantSwitches switches;
  engine::Camera* camera = nullptr;
  GameManager* manager = nullptr;
  TemplateReferences* references = nullptr;
  StepRunnerLevel* level = nullptr;
  RagdollStepPoint* point = nullptr;
  PlayerCharacter* player = nullptr;
  Timeline* timeline = nullptr;
  engine::RagdollPuppet* puppet = nullptr;
};

TEST_F(RagdollSampleLevelTest, Explore) {
  ASSERT_NE(point, nullptr);
  ASSERT_NE(puppet, nullptr);
  playScript();
  auto tp = camera->worldToScreenPoint({0.3f, 1.5f, 0.0f});
  auto tq = camera->worldToScreenPoint({0.3f, 1.0f, 0.0f});
  std::printf("target px=(%.0f %.0f) below=(%.0f %.0f)\n", tp.x, tp.y, tq.x, tq.y);
  for (int f = 0; f < 320; ++f) {
    stepFrames(1);
    if (f % 10 == 0 || (f > 85 && f < 260 && f % 3 == 0)) {
      auto h = handBody()->position();
      std::printf("f%d t=%.3f active=%d sliders=%d gps=%zu map=%.2f pin=%.2f mode=%d hand=(%.2f %.2f %.2f)", f,
                  timeline->getGlobalTime(), point->isActive(), point->slidersCreated, point->guidePoints.size(),
                  puppet->mappingWeight(), puppet->pinWeight(), (int)puppet->mode(), h.x, h.y, h.z);
      if (!point->guidePoints.empty() && point->guidePoints[0]) {
        auto* g = point->guidePoints[0].get();
        auto c = g->controlPoint->position();
        auto px = camera->worldToScreenPoint(c);
        std::printf(" cp=(%.2f %.2f %.2f) px=(%.0f %.0f) init=%d prog=%.2f", c.x, c.y, c.z, px.x, px.y, g->initialized,
                    point->getProgress());
      }
      std::printf("\n");
    }
  }
}

}  // namespace
}  // namespace vandoly
