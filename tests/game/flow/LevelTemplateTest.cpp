/*
 * Checks how a LevelDefinition turns its path into a Level template and how a LevelDefinitionList
 * collects such definitions with their reward markers. Each test reads JSON written to a temporary
 * content folder through engine::Resources. A template can be fetched directly or preloaded by a
 * routine, and a later request then finds it cached. Failures show up as a null template and a log
 * entry.
 */
#include <gtest/gtest.h>

#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/runtime/Routine.h"
#include "game/economy/UnlockableItemLevel.h"
#include "game/flow/LevelDefinitionList.h"
#include "tests/game/flow/FlowTestSupport.h"
#include "tests/support/TempContentFolder.h"
#include "tests/support/WorldTest.h"

namespace vandoly {
namespace {

using testing::addLive;

// preloadLevel is a routine, so it needs a behaviour to run on. The flag is set only after the
// await returns and so marks the end of the preload.
class Preloader : public engine::Behaviour {
 public:
  bool done = false;
  engine::Routine preload(LevelDefinition& definition) {
    co_await definition.preloadLevel();
    done = true;
  }
};

class LevelTemplateTest : public engine::testing::WorldTest {
 protected:
  LevelTemplateTest() {
    // The file's own index, 99, differs from those the tests give, so a definition that failed to
    // replace it would show.
    content.write("Levels/Forest.json", R"({"components": [{"type": "Level", "fields": {"levelIndex": 99}}]})");
    // Text where a number belongs makes this file exist and yet fail to load.
    content.write("Levels/Broken.json", R"({"components": [{"type": "Level", "fields": {"levelIndex": "x"}}]})");
  }

  LevelDefinition& definition(const char* path, int index) {
    return addLive<LevelDefinition>("Definition", [&](LevelDefinition& d) {
      d.levelTemplatePath = path;
      d.levelIndex = index;
    });
  }

  engine::testing::TempContentFolder content;
};

TEST_F(LevelTemplateTest, TheTemplateLoadsOnceAndTakesTheDefinitionsIndex) {
  LevelDefinition& forest = definition("Levels/Forest", 4);
  Level* loaded = forest.getLevelTemplate();
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->levelIndex, 4);
  EXPECT_EQ(forest.getLevelTemplate(), loaded);
  // The definition returns the very object Resources hands out, so the index 4 is written on the
  // shared template and not on a private copy.
  EXPECT_EQ(loaded, engine::Resources::load<Level>("Levels/Forest"));
}

// Both failures return null, and the log tells them apart: a missing resource is named by its
// path, a broken one by its file.
TEST_F(LevelTemplateTest, APathThatNamesNothingOrBrokenContentGivesNone) {
  EXPECT_EQ(definition("Levels/Desert", 1).getLevelTemplate(), nullptr);
  EXPECT_TRUE(log.contains("Resource not found: \"Levels/Desert\""));
  EXPECT_EQ(definition("Levels/Broken", 2).getLevelTemplate(), nullptr);
  EXPECT_TRUE(log.contains("Levels/Broken.json"));
}

TEST_F(LevelTemplateTest, PreloadingLoadsInTheBackgroundAndCaches) {
  LevelDefinition& forest = definition("Levels/Forest", 7);
  auto& preloader = addLive<Preloader>("Preloader");
  preloader.startRoutine(preloader.preload(forest));
  // The limit of ten frames turns a preload that never ends into a failed assertion instead of a
  // hang.
  for (int frame = 0; frame < 10 && !preloader.done; ++frame) stepFrames(1);
  ASSERT_TRUE(preloader.done);
  EXPECT_TRUE(log.contains("Took "));
  EXPECT_TRUE(log.contains(" to preload level"));
  ASSERT_NE(forest.getLevelTemplate(), nullptr);
  EXPECT_EQ(forest.getLevelTemplate()->levelIndex, 7);

  // Clears the first preload's timing message, which would otherwise break the last check.
  log.clear();
  preloader.done = false;
  preloader.startRoutine(preloader.preload(forest));
  EXPECT_TRUE(preloader.done);  // cached: ends at once
  EXPECT_FALSE(log.contains("to preload level"));
}

// A list as a level designer writes it: definitions on the children, one of
// them marked as the level that unlocks a reward.
TEST_F(LevelTemplateTest, AListFromContentBuildsWithItsMarkers) {
  // The list refers to this item by path, so it must be written before the list is loaded.
  content.write("Items/Hat.json", R"({"asset": "UnlockableItemModel", "fields": {"itemId": "hat"}})");
  content.write("Levels/MainLevels.json", R"({
    "components": [{"type": "LevelDefinitionList"}],
    "children": [
      {"name": "Forest", "components": [{"type": "LevelDefinition", "fields": {"levelTemplatePath": "Levels/Forest"}}]},
      {"name": "Beach", "components": [{"type": "LevelDefinition", "fields": {"levelTemplatePath": "Levels/Forest"}}]},
      {"name": "Castle", "components": [
        {"type": "LevelDefinition", "fields": {"levelTemplatePath": "Levels/Forest"}},
        {"type": "UnlockableItemLevel", "fields": {"unlockableItem": "asset:Items/Hat"}}]}
    ]})");
  auto* listTemplate = engine::Resources::load<LevelDefinitionList>("Levels/MainLevels");
  ASSERT_NE(listTemplate, nullptr);
  // initialize runs on an instance, which leaves the loaded template as it was.
  auto* list = engine::instantiate(*listTemplate);
  list->initialize();
  ASSERT_EQ(list->getLevelCount(), 3);
  // Index 6 wraps in a list of three: positions count from 1, so 4, 5 and 6 are Forest, Beach and
  // Castle again.
  EXPECT_EQ(list->getLevelDefinition(6)->object().name(), "Castle");
  EXPECT_EQ(list->getLevel(3)->levelIndex, 3);
  ASSERT_EQ(list->unlockableItems.size(), 1u);
  EXPECT_EQ(list->unlockableItems[0]->itemId, "hat");
  // Castle is the third level, but the item records 2, its position counted from zero. No reward
  // comes before it, and the steps to unlock are 2 as well.
  EXPECT_EQ(list->unlockableItems[0]->levelIndexAtWhichItsUnlocked, 2);
  EXPECT_EQ(list->unlockableItems[0]->numberOfStepsToUnlock, 2);
}

}  // namespace
}  // namespace vandoly
