/*
 * The constructor builds the scene in a fixed order: screen and preferences, switches, camera,
 * manager with its template slot, event system, gameplay UI, level. One frame then runs before the
 * pointers into the level are read. Tests drive the result by stepping frames, either until a
 * condition holds or under a scripted finger.
 */
#pragma once
// The ragdoll sample level loaded from its content file into a headless world
// with the game manager's template slot for the puppet guide point, the
// gameplay screen and a main camera: the player, its puppet and the ragdoll
// step point at hand.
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
#include "game/posing/PuppetUtils.h"
#include "game/posing/RagdollStepPoint.h"
#include "game/timeline/LinearStepTimelineUpdater.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/Timeline.h"
#include "tests/game/timeline/StepLevelFixture.h"
#include "tests/game/timeline/StickFigureScene.h"

namespace vandoly::testing {

class RagdollSampleScene : public StickFigureScene {
 protected:
  RagdollSampleScene() : switches(makeObject("Switches")) {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    switches->ik.setEnabled(true);
    switches->allowDying.setEnabled(true);
    // The manager gets its references and level index before the level is instantiated below, so
    // they are in place when the level's first frame runs.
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
  // The static instance outlives a test. Clearing it keeps the next test in the process from
  // finding a manager that is gone.
  ~RagdollSampleScene() override { GameManager::Instance = nullptr; }

  // Steps first and asks afterwards, so a condition that already holds still costs one frame and
  // returns 1. Returns -1 when the limit runs out.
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
  // Needs a puppet with a right-hand muscle, as neither is checked for null.
  engine::Rigidbody* handBody() { return PuppetUtils::getLimbMuscle(*puppet, Limb::RightHand)->rigidbody(); }

  DormantSwitches switches;
  engine::Camera* camera = nullptr;
  GameManager* manager = nullptr;
  TemplateReferences* references = nullptr;
  StepRunnerLevel* level = nullptr;
  RagdollStepPoint* point = nullptr;
  PlayerCharacter* player = nullptr;
  Timeline* timeline = nullptr;
  engine::RagdollPuppet* puppet = nullptr;
};

}  // namespace vandoly::testing
