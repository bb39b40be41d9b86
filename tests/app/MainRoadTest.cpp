// The game as `make run` plays it: the loader, "Game" and the main levels of
// the sample content, driven by an input script at any screen size, from an
// emptied folder of its own; a data folder named on the command line is
// picked up again by the next run.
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
  // Each matching line is cut from the fragment's first occurrence to its end, so "[frame 12]
  // Loading level 1" gives "Loading level 1". Order and repeats are kept, which lets callers
  // compare the whole list and notice an extra or missing event. `getline` drops the newline, so
  // expected strings carry none.
  std::vector<std::string> found;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find(fragment);
    if (at != std::string::npos) found.push_back(line.substr(at));
  }
  return found;
}

// The level reports of the main road: level 1 won, level 2 started.
const std::vector<std::string> kMainRoadReports = {
    "Issuing Level Started analytics event: Level Index: 1 Is Special: false Special Pack Name:  "
    "Special Level Index: 1 ",
    "Issuing Level Completed analytics event: Level Index: 1 Is Special: false Special Pack Name:  "
    "Special Level Index: 1 ",
    "Issuing Level Started analytics event: Level Index: 2 Is Special: false Special Pack Name:  "
    "Special Level Index: 2 ",
};
// The newline at the end is part of the match: the line must stop after "150 gems". The 150 is the
// award for the one level completed.
const std::string kMainRoadEnd = "playing level 2; the next run starts at level 2 with 150 gems\n";

// What the run reported, with the frame of each line.
std::vector<std::string> analyticsLines(const std::string& output) {
  // Unlike `linesWith`, this keeps the frame prefix, so comparing two runs compares when things
  // happened as well as what. The "] " in the patterns ties the match to the text right after a
  // prefix.
  std::vector<std::string> found;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);)
    if (line.find("] Issuing ") != std::string::npos || line.find("] Analytics: ") != std::string::npos)
      found.push_back(line);
  return found;
}

// `make play`: what `make run` runs once it has built, here with the app
// under test, a home of its own and no data folder in the environment.
AppRun makePlay(const std::filesystem::path& home, const std::string& variables) {
  // When the tests are themselves started by make, the inner make would inherit the outer one's
  // flags and level through these variables, so they are removed. HOME points into the test's
  // folder, and `variables` goes through the shell unquoted, so values with spaces need their own
  // quotes.
  return vandoly::testing::runCommand("env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL -u XDG_DATA_HOME HOME=" +
                                      home.string() + " make -s --no-print-directory -C " VANDOLY_SOURCE_DIR
                                      " play APP=" VANDOLY_APP " " + variables);
}

TEST(MainRoad, MakeRunPlaysTheSameMainRoadFromLevelOneOnEveryRun) {
  engine::testing::TempContentFolder scratch;
  const std::filesystem::path home = scratch.path / "home";
  const std::filesystem::path runData = scratch.path / "run-data";
  std::filesystem::create_directories(home);
  // Both attempts use the same run folder. The first ends with level 2 stored, so the second can
  // only report level 1 again if the folder is emptied in between.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    const AppRun run = makePlay(home, "RUN_DATA=" + runData.string());
    ASSERT_EQ(run.exitCode, 0) << "run " << attempt << "\n" << run.output;
    EXPECT_EQ(linesWith(run.output, "Issuing "), kMainRoadReports) << "run " << attempt << "\n" << run.output;
    EXPECT_EQ(linesWith(run.output, "Loading level "), (std::vector<std::string>{"Loading level 1", "Loading level 2"}));
    // 1260 frames at 60 a second make the 21 s in this line.
    EXPECT_NE(run.output.find("Ran 1260 frames (21 s) of scene \"Loader\", " + kMainRoadEnd), std::string::npos)
        << run.output;
  }
  // Holds only because `home` was created empty above; any file the runs left under HOME would
  // show here.
  EXPECT_TRUE(std::filesystem::is_empty(home)) << "the player's own data folder is left alone";

  // A data folder named in ARGS is the player's: kept, and played on from where it stands.
  const AppRun own = makePlay(home, "RUN_DATA=" + runData.string() + " ARGS='--data " + runData.string() + " --frames 90'");
  // The folder still holds what the second attempt stored. Had it been emptied again, the log
  // would show "Loading level 1".
  ASSERT_EQ(own.exitCode, 0) << own.output;
  EXPECT_EQ(linesWith(own.output, "Loading level "), std::vector<std::string>{"Loading level 2"}) << own.output;
}

TEST(MainRoad, TheScriptPlaysTheSameGameAtEveryScreenSizeAndTheNextRunGoesOnFromThere) {
  std::vector<std::string> atFullSize;
  // The second size is exactly half the first in both directions, with the same script for both.
  // Each size gets a fresh folder, so neither run starts from the other's progress.
  for (const std::string size : {"1080x1920", "540x960"}) {
    engine::testing::TempContentFolder data;
    const std::string onData = "--data " + data.path.string();
    const AppRun run =
        runApp(onData + " --size " + size + " --input " VANDOLY_SOURCE_DIR "/content/Input/MainRoad.txt --frames 1260");
    ASSERT_EQ(run.exitCode, 0) << size << "\n" << run.output;
    EXPECT_EQ(linesWith(run.output, "Issuing "), kMainRoadReports) << size << "\n" << run.output;
    EXPECT_NE(run.output.find(kMainRoadEnd), std::string::npos) << size << "\n" << run.output;
    // The first size records its analytics lines and the second must match them, frame numbers
    // included. An event that came even one frame later on the smaller screen would fail here.
    if (atFullSize.empty()) atFullSize = analyticsLines(run.output);
    else EXPECT_EQ(analyticsLines(run.output), atFullSize) << size << "\n" << run.output;

    // No script this time: 60 frames are enough to show that the stored level is loaded, and the
    // gems must still be 150, neither lost nor awarded again.
    const AppRun next = runApp(onData + " --frames 60");
    ASSERT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(linesWith(next.output, "Loading level "), std::vector<std::string>{"Loading level 2"});
    EXPECT_NE(next.output.find("the next run starts at level 2 with 150 gems\n"), std::string::npos) << next.output;
  }
}

TEST(MainRoad, WithoutAScriptTheFirstLevelWaitsForAFinger) {
  engine::testing::TempContentFolder data;
  // 600 frames are 10 s at 60 a second, with no touch at all. The level starts but must not
  // complete, so the single Started report is the whole expected list.
  const AppRun run = runApp("--data " + data.path.string() + " --frames 600");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(linesWith(run.output, "Issuing "), std::vector<std::string>{"Issuing Level Started analytics event: "
                                                                       "Level Index: 1 Is Special: false Special "
                                                                       "Pack Name:  Special Level Index: 1 "});
  // An empty list is expected: no line may mention this step.
  EXPECT_EQ(linesWith(run.output, "Level1:Step1"), std::vector<std::string>{}) << "the run never reached the step";
  EXPECT_NE(run.output.find("playing level 1; the next run starts at level 1 with 0 gems\n"), std::string::npos)
      << run.output;
}

TEST(MainRoad, ASecondRunStartsAtTheStoredLevelWithTheStoredGems) {
  engine::testing::TempContentFolder data;
  // The test writes the store itself, in place of playing two levels. It is closed before the app
  // starts, so this process no longer has it open while the other one uses it.
  engine::Preferences::open(data.path);
  engine::Preferences::setInt("LevelIndex", 3);
  // Deliberately unlike the 300 gems that two wins at 150 each would give, so the number can only
  // come from the store and not from the level.
  engine::Preferences::setInt("CurrencyCount", 40);
  engine::Preferences::close();

  const AppRun run = runApp("--data " + data.path.string() + " --frames 90");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // The brackets and newline pin the whole message, so "Loading level 30" would not pass for level
  // 3.
  EXPECT_NE(run.output.find("] Loading level 3\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("of scene \"Loader\", playing level 3; the next run starts at level 3 with 40 gems\n"),
            std::string::npos)
      << run.output;
}

TEST(MainRoad, AnInputScriptThatCannotBeReadStopsTheRunWithItsLine) {
  engine::testing::TempContentFolder data;
  data.write("bad.txt", "0 touch down 0 540 960\n4 touch hover 0\n");
  data.write("off.txt", "0 touch down 0 540 960\n4 touch move 0 540 1921\n");
  data.write("small.txt", "# recorded on a small phone\nscreen 540 960\n0 touch down 0 270 480\n4 touch move 0 600 480\n");
  const struct {
    std::string script;
    std::string message;
  } cases[] = {
      {(data.path / "bad.txt").string(), "bad.txt:2:"},
      {(data.path / "off.txt").string(), "off.txt:2: the touch at (540, 1921) is off the 1080x1920 screen"},
      {(data.path / "small.txt").string(), "small.txt:4: the touch at (600, 480) is off the 540x960 screen"},
      {(data.path / "missing.txt").string(), "missing.txt"},
  };
  for (const auto& c : cases) {
    const AppRun run = runApp("--data " + data.path.string() + " --frames 10 --input " + c.script);
    // Exit code 1, not the 2 of a malformed command line: the arguments are fine and the file they
    // name is at fault.
    EXPECT_EQ(run.exitCode, 1) << c.script << "\n" << run.output;
    EXPECT_NE(run.output.find("vandoly: input script: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    // The closing summary starts with "Ran ", so its absence shows that the run stopped before
    // reaching its end.
    EXPECT_EQ(run.output.find("Ran "), std::string::npos) << "no frame runs on a broken script\n" << run.output;
  }
}

}  // namespace
