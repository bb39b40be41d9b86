#pragma once
// A level loop on content written for one test: a list of `n` plain levels
// ("Levels/L<i>", positions that name nothing left out on request), the
// screens the loop opens and a transition of 0.5 s in and out, with the game
// manager built over them as the "Game" scene would hold it.
#include <set>
#include <string>

#include "engine/content/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/services/PreferenceStore.h"
#include "game/flow/GameManager.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/TempContentFolder.h"
#include "tests/support/WorldTest.h"

namespace vandoly::testing {

class LoopFixture : public engine::testing::WorldTest {
 protected:
  LoopFixture() { engine::Preferences::use(engine::PreferenceStore::inMemory()); }
  ~LoopFixture() override {
    GameManager::realGame = true;
    engine::Preferences::close();
  }

  // The list "Levels/List" of `count` levels; positions in `missing` name a
  // template that does not exist.
  void writeList(int count, const std::set<int>& missing = {}) {
    std::string children;
    for (int i = 1; i <= count; ++i) {
      content.write("Levels/L" + std::to_string(i) + ".json", R"({"components": [{"type": "Level"}]})");
      const std::string path = (missing.count(i) ? "Levels/Nothing" : "Levels/L") + std::to_string(i);
      children += std::string(i > 1 ? "," : "") + R"({"name": "D)" + std::to_string(i) +
                  R"(", "components": [{"type": "LevelDefinition", "fields": {"levelTemplatePath": ")" + path + R"("}}]})";
    }
    content.write("Levels/List.json",
                  R"({"components": [{"type": "LevelDefinitionList"}], "children": [)" + children + "]}");
  }

  // A screen template "UI/<name>": a canvas with the screen component
  // `type` and `extra` components, and one image in the middle of the view
  // whose button calls the screen's operation `onClick` when one is named.
  void writeScreen(const std::string& name, const std::string& type, const std::string& extra = "",
                   const std::string& onClick = "") {
    const std::string call = onClick.empty() ? "" : R"({"target": "#", "operation": ")" + onClick + "\"}";
    content.write("UI/" + name + ".json",
                  R"({"components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": ")" + type + "\"}" +
                      extra + R"(], "children": [{"name": "Cover", "components": [{"type": "RectTransform"},
                      {"type": "Image"}, {"type": "Button", "fields": {"onClick": [)" + call + "]}}]}]}");
  }

  void writeScreens() {
    writeScreen("Start", "UIManager");
    writeScreen("Gameplay", "UIGameplay", R"(, {"type": "BlendShapeGameplayUI"})");
    writeScreen("Complete", "UIComplete", "", "UIManager.handleAdvanceLevelClick");
    writeScreen("Over", "UIManager");
    writeScreen("Store", "UIStore");
    writeScreen("Progression", "SpecialLevelAdProgressionUI");
    writeScreen("Modal", "UIModalTextDialog");
    writeScreen("Transition", "UITransition");
  }

  // The game manager over "Levels/List" as main, alternative and previous
  // list, `storedIndex` stored under "LevelIndex" when given; live at once,
  // starting in the next frame.
  GameManager& makeGame(int storedIndex = 0) {
    if (storedIndex > 0) engine::Preferences::setInt("LevelIndex", storedIndex);
    return addLive<GameManager>("GameManager", [](GameManager& m) {
      using engine::Resources;
      m.gameStartUiTemplate = Resources::load<UIManager>("UI/Start");
      m.gameplayUiTemplate = Resources::load<UIGameplay>("UI/Gameplay");
      m.gameCompleteUiTemplate = Resources::load<UIComplete>("UI/Complete");
      m.gameOverUiTemplate = Resources::load<UIManager>("UI/Over");
      m.storeUiTemplate = Resources::load<UIStore>("UI/Store");
      m.specialLevelAdProgressionUI = Resources::load<SpecialLevelAdProgressionUI>("UI/Progression");
      m.modalTextDialogUI = Resources::load<UIModalTextDialog>("UI/Modal");
      m.gameTransition = Resources::load<UITransition>("UI/Transition");
      m.levelsDefinitionList = Resources::load<LevelDefinitionList>("Levels/List");
      m.fakeLevelsDefinitionList = m.levelsDefinitionList;
      m.previousLevelsDefinitionList = m.levelsDefinitionList;
    });
  }

  // The list of `count`, the screens and the manager, stepped until the
  // first level waits on the start screen (or the loop gave up).
  GameManager& startGame(int count, int storedIndex = 0, const std::set<int>& missing = {}) {
    writeList(count, missing);
    writeScreens();
    GameManager& manager = makeGame(storedIndex);
    settle();
    return manager;
  }

  // Long enough for any transition and its reload to end.
  void settle() { stepSeconds(1.5f); }

  static std::string screenName(const GameManager& manager) {
    return manager.ui ? manager.ui->object().name() : "none";
  }

  engine::testing::TempContentFolder content;
};

}  // namespace vandoly::testing
