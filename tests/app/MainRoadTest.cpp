// The game as `make run` plays it: the loader, "Game" and the main levels of
// the sample content, driven by an input script, on a data folder that a
// second run picks up again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/services/PreferenceStore.h"
#include "tests/app/RunApp.h"
#include "tests/support/TempContentFolder.h"

namespace {

using vandoly::testing::AppRun;
using vandoly::testing::runApp;

TEST(MainRoad, ASecondRunStartsAtTheStoredLevelWithTheStoredGems) {
  engine::testing::TempContentFolder data;
  engine::Preferences::open(data.path);
  engine::Preferences::setInt("LevelIndex", 3);
  engine::Preferences::setInt("CurrencyCount", 40);
  engine::Preferences::close();

  const AppRun run = runApp("--data " + data.path.string() + " --frames 90");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("] Loading level 3\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("of scene \"Loader\", at level 3 with 40 gems\n"), std::string::npos) << run.output;
}

TEST(MainRoad, AnInputScriptThatCannotBeReadStopsTheRunWithItsLine) {
  engine::testing::TempContentFolder data;
  data.write("bad.txt", "0 touch down 0 540 960\n4 touch hover 0\n");
  const struct {
    std::string script;
    std::string message;
  } cases[] = {
      {(data.path / "bad.txt").string(), "bad.txt:2:"},
      {(data.path / "missing.txt").string(), "missing.txt"},
  };
  for (const auto& c : cases) {
    const AppRun run = runApp("--data " + data.path.string() + " --frames 10 --input " + c.script);
    EXPECT_EQ(run.exitCode, 1) << c.script << "\n" << run.output;
    EXPECT_NE(run.output.find("vandoly: input script: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("Ran "), std::string::npos) << "no frame runs on a broken script\n" << run.output;
  }
}

}  // namespace
