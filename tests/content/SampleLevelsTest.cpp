// Every level file of the sample content, as a designer ships it: each file in
// Levels/ and every template the level lists name loads, and a level comes up
// in a scene and runs its first frames, without a warning or an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/content/ContentFiles.h"
#include "engine/content/Resources.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/runtime/World.h"
#include "engine/services/PreferenceStore.h"
#include "game/flow/Level.h"
#include "game/flow/LevelDefinition.h"
#include "game/flow/LevelDefinitionList.h"

namespace vandoly {
namespace {

// "Levels/<name>" for every file in content/Levels.
std::set<std::string> filesInLevels() {
  std::set<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(engine::ContentFiles::root() / "Levels"))
    if (entry.path().extension() == ".json") paths.insert("Levels/" + entry.path().stem().string());
  return paths;
}

std::string complaints(const engine::LogCapture& log) {
  std::string found;
  for (const engine::LogEntry& e : log.entries())
    if (e.level != engine::LogLevel::Info) found += std::string(engine::logLevelPrefix(e.level)) + e.text + "\n";
  return found;
}

class SampleLevels : public ::testing::Test {
 protected:
  SampleLevels() {
    engine::Log::setConsoleOutput(false);
    engine::Preferences::use(engine::PreferenceStore::inMemory());
  }
  ~SampleLevels() override {
    engine::Preferences::close();
    engine::Log::setConsoleOutput(true);
  }
};

// Loads one file in a world of its own: a level list hands back the templates
// it names, a level is placed in a scene and runs three frames. The log's
// warnings and errors, one a line.
std::string loadAndStart(const std::string& path, std::set<std::string>& listed) {
  engine::World world;
  world.createScene("Levels");
  engine::LogCapture log;
  auto* root = dynamic_cast<engine::SceneObject*>(engine::Resources::load(path));
  if (!root) return complaints(log) + "not a template\n";
  if (root->getComponent<LevelDefinitionList>())
    for (LevelDefinition* definition : root->getComponentsInChildren<LevelDefinition>(true))
      listed.insert(definition->levelTemplatePath);
  if (root->getComponent<Level>()) {
    engine::instantiate(*root);
    world.stepFrames(3);
  }
  return complaints(log);
}

TEST_F(SampleLevels, EveryLevelFileAndEveryListedLevelLoadsAndStartsWithoutAComplaint) {
  const std::set<std::string> files = filesInLevels();
  std::set<std::string> listed;
  for (const std::string& path : files) EXPECT_EQ(loadAndStart(path, listed), "") << path;
  EXPECT_TRUE(listed.contains("Levels/Level01") && listed.contains("Levels/Level02"));
  std::set<std::string> more;
  for (const std::string& path : listed) {
    if (!files.contains(path)) {
      EXPECT_EQ(loadAndStart(path, more), "") << path;
    }
  }
}

}  // namespace
}  // namespace vandoly
