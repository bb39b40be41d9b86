#pragma once
// The sample gameplay screen over a scene with the stored settings, a game
// manager that loads nothing and a level root made in code.
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/services/PreferenceStore.h"
#include "game/common/TransformUtils.h"
#include "game/flow/FeatureFlags.h"
#include "game/flow/GameManager.h"
#include "game/flow/Level.h"
#include "game/ui/BlendShapeGameplayUI.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/WorldTest.h"

namespace vandoly::testing {

class HudFixture : public engine::testing::WorldTest {
 protected:
  HudFixture() {
    engine::Screen::reset();
    engine::Preferences::use(engine::PreferenceStore::inMemory());
    flags = &addLive<FeatureFlags>("FeatureFlags");
    game = &addLive<GameManager>("GameManager", [](GameManager& m) { m.loadLevelOnStart = false; });
  }
  ~HudFixture() override {
    GameManager::Instance = nullptr;
    engine::Preferences::close();
  }

  // A level root; T is Level or a level type derived from it.
  template <typename T = Level>
  T& makeLevel() {
    T& made = addLive<T>("Level");
    level = &made;
    game->level = &made;
    return made;
  }
  BlendShapeGameplayUI& openHud() {
    hud = engine::instantiate(*engine::Resources::load<engine::SceneObject>("UI/GameplayUI"))
              ->getComponent<BlendShapeGameplayUI>();
    return *hud;
  }
  // Copies the HUD made from its templates, found by name.
  template <typename T>
  std::vector<T*> copiesNamed(const std::string& name) const {
    std::vector<T*> found;
    TransformUtils::findAllByName<T>(hud->transform(), found, name, 2);
    return found;
  }

  FeatureFlags* flags = nullptr;
  GameManager* game = nullptr;
  Level* level = nullptr;
  BlendShapeGameplayUI* hud = nullptr;
};

}  // namespace vandoly::testing
