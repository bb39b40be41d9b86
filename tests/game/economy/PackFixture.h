#pragma once
// The level loop of the flow tests with level packs beside it: pack lists of
// plain levels written for one test ("Levels/<pack>" naming "Levels/<pack><i>"),
// their shared indexed model "Models/<pack>", the pack-advert screen and the
// special-level intro.
#include <string>

#include "engine/content/Resources.h"
#include "game/economy/SpecialLevelDefinition.h"
#include "game/economy/SpecialLevelPackManager.h"
#include "game/flow/LevelDefinitionList.h"
#include "tests/game/flow/LoopFixture.h"

namespace vandoly::testing {

class PackFixture : public LoopFixture {
 protected:
  PackFixture() { SpecialLevelPackManager::allManagers.clear(); }

  // The pack list "Levels/<pack>" of `count` plain levels, each definition
  // holding the indexed model "Models/<pack>" when `withModel`.
  void writePack(const std::string& pack, int count, bool withModel = true) {
    content.write("Models/" + pack + ".json", R"({"asset": "SpecialAdProgressionItemModel", "fields": {"id": ")" +
                                                  pack + R"(", "indexed": true}})");
    std::string children;
    for (int i = 1; i <= count; ++i) {
      const std::string level = pack + std::to_string(i);
      content.write("Levels/" + level + ".json", R"({"components": [{"type": "Level"}]})");
      const std::string model = withModel ? R"(, "model": "asset:Models/)" + pack + "\"" : "";
      children += std::string(i > 1 ? "," : "") + R"({"name": ")" + level +
                  R"(", "components": [{"type": "SpecialLevelDefinition", "fields": {"levelTemplatePath": "Levels/)" +
                  level + "\"" + model + "}}]}";
    }
    content.write("Levels/" + pack + ".json",
                  R"({"components": [{"type": "LevelDefinitionList"}], "children": [)" + children + "]}");
  }

  // The intro overlay "UI/Intro" with its three buttons and title.
  void writeIntro() {
    std::string buttons;
    for (const char* name : {"Play", "Claim", "NoThanks"})
      buttons +=
          std::string(R"(, {"name": ")") + name +
          R"(", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}],
                 "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})";
    content.write("UI/Intro.json", R"({"components": [{"type": "RectTransform"}, {"type": "Canvas"},
        {"type": "SpecialLevelIntroUI", "fields": {"playButton": "#Play", "claimButton": "#Claim",
        "noThanksButton": "#NoThanks", "title": "#Title"}}],
        "children": [{"name": "Title", "components": [{"type": "RectTransform"}, {"type": "Text"}]})" +
                                       buttons + "]}");
  }

  // The main list of `count` plain levels, the screens (with the advert and
  // the intro) and the game manager, settled on the first level's start screen.
  GameManager& startGameWithPacks(int count, int storedIndex = 0) {
    writeList(count);
    return startWrittenGame(storedIndex);
  }
  // As above, on a main list written by the test.
  GameManager& startWrittenGame(int storedIndex = 0) {
    writeScreens();
    writeScreen("Advert", "SpecialLevelAdUI");
    writeIntro();
    GameManager& game = makeGame(storedIndex);
    game.specialLevelAdUI = engine::Resources::load<SpecialLevelAdUI>("UI/Advert");
    game.specialLevelIntroUI = engine::Resources::load<SpecialLevelIntroUI>("UI/Intro");
    settle();
    return game;
  }

  // A pack named `pack` on the list "Levels/<pack>", live and initialised.
  template <typename T, typename SetUp>
  T& makePack(const std::string& pack, SetUp&& setUp) {
    T& made = addLive<T>(pack, [&](T& p) {
      p.name = pack;
      p.levelDefinitionList = engine::Resources::load<LevelDefinitionList>("Levels/" + pack);
      setUp(p);
    });
    stepFrames(1);
    return made;
  }
  template <typename T>
  T& makePack(const std::string& pack) {
    return makePack<T>(pack, [](T&) {});
  }

  static SpecialAdProgressionItemModel* model(const std::string& pack) {
    return engine::Resources::load<SpecialAdProgressionItemModel>("Models/" + pack);
  }
  // The loaded level's name without its clone suffix, or "none".
  static std::string loadedName(const GameManager& game) {
    if (!game.level) return "none";
    std::string name = game.level->object().name();
    const std::string suffix = "(Clone)";
    if (name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    return name;
  }
  // The loop plays pack level `position` of `pack`.
  void playPackLevel(GameManager& game, SpecialLevelPackManager& pack, int position) {
    game.transitionToNextLevel(true, true, pack.definitions[position].get(), nullptr);
    settle();
  }
  // The level-complete screen's advance, as after a win.
  void advance(GameManager& game) {
    game.handleAdvanceLevel(true, true, true, true);
    settle();
  }
};

}  // namespace vandoly::testing
