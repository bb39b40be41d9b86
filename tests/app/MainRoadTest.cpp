// The game as `make run` plays it: the loader, "Game" and the main levels of
// the sample content, driven by an input script, on a data folder that a
// second run picks up again.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/services/PreferenceStore.h"
#include "tests/app/RunApp.h"
#include "tests/support/TempContentFolder.h"

namespace {

using vandoly::testing::AppRun;
using vandoly::testing::runApp;

// The log lines of the run that contain `fragment`, without their frame prefix.
std::vector<std::string> linesWith(const std::string& output, const std::string& fragment) {
  std::vector<std::string> found;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find(fragment);
    if (at != std::string::npos) found.push_back(line.substr(at));
  }
  return found;
}

TEST(MainRoad, MakeRunWinsLevelOneStartsLevelTwoAndTheNextRunGoesOnFromThere) {
  engine::testing::TempContentFolder data;
  const std::string onData = "--data " + data.path.string();
  const AppRun run = runApp(onData + " --input " VANDOLY_SOURCE_DIR "/content/Input/MainRoad.txt --frames 1260");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(linesWith(run.output, "Issuing "),
            (std::vector<std::string>{
                "Issuing Level Started analytics event: Level Index: 1 Is Special: false Special Pack Name:  "
                "Special Level Index: 1 ",
                "Issuing Level Completed analytics event: Level Index: 1 Is Special: false Special Pack Name:  "
                "Special Level Index: 1 ",
                "Issuing Level Started analytics event: Level Index: 2 Is Special: false Special Pack Name:  "
                "Special Level Index: 2 ",
            }))
      << run.output;
  EXPECT_EQ(linesWith(run.output, "Loading level "), (std::vector<std::string>{"Loading level 1", "Loading level 2"}));
  EXPECT_NE(run.output.find("Ran 1260 frames (21 s) of scene \"Loader\", at level 2 with 150 gems\n"),
            std::string::npos)
      << run.output;

  const AppRun next = runApp(onData + " --frames 60");
  ASSERT_EQ(next.exitCode, 0) << next.output;
  EXPECT_EQ(linesWith(next.output, "Loading level "), std::vector<std::string>{"Loading level 2"});
  EXPECT_NE(next.output.find("at level 2 with 150 gems\n"), std::string::npos) << next.output;
}

TEST(MainRoad, WithoutAScriptTheFirstLevelWaitsForAFinger) {
  engine::testing::TempContentFolder data;
  const AppRun run = runApp("--data " + data.path.string() + " --frames 600");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(linesWith(run.output, "Issuing "), std::vector<std::string>{"Issuing Level Started analytics event: "
                                                                       "Level Index: 1 Is Special: false Special "
                                                                       "Pack Name:  Special Level Index: 1 "});
  EXPECT_EQ(linesWith(run.output, "Level1:Step1"), std::vector<std::string>{}) << "the run never reached the step";
  EXPECT_NE(run.output.find("at level 1 with 0 gems\n"), std::string::npos) << run.output;
}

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
