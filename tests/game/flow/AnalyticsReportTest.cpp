#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/services/AnalyticsRecorder.h"
#include "engine/services/Application.h"
#include "game/flow/AnalyticsServiceHelper.h"
#include "game/flow/GameManager.h"
#include "game/flow/QuorrelHelper.h"
#include "game/flow/SocialHelper.h"
#include "tests/support/WorldTest.h"

namespace engine {
void PrintTo(const AnalyticsEvent& e, std::ostream* out) { *out << e.describe(); }
}  // namespace engine

namespace vandoly {
namespace {

using engine::AnalyticsEvent;
using engine::ErrorSeverity;
using engine::ProgressionStatus;

class AnalyticsReportTest : public engine::testing::WorldTest {
 protected:
  AnalyticsReportTest() : recorder(engine::AnalyticsRecorder::of(world)) {}
  ~AnalyticsReportTest() override { engine::Application::setEditor(false); }

  // GameManager with the game's sinks, started, at `levelIndex`, with a
  // loaded level of `packName` (a regular level when empty) at `levelPosition`.
  GameManager& startManager(int levelIndex, const std::string& packName, int levelPosition) {
    engine::SceneObject& o = makeObject("Game");
    o.setActive(false);
    auto& manager = *o.addComponent<GameManager>();
    o.addComponent<SocialHelper>();
    o.addComponent<QuorrelHelper>();
    o.setActive(true);
    stepFrames(1);
    manager.levelIndex = levelIndex;
    auto& level = *makeObject("Level").addComponent<Level>();
    level.isSpecialLevel = !packName.empty();
    level.specialLevelPackName = packName;
    level.levelIndex = levelPosition;
    manager.level = &level;
    return manager;
  }

  engine::AnalyticsRecorder& recorder;
};

TEST_F(AnalyticsReportTest, LevelReportsOfRegularAndPackLevels) {
  struct Case {
    const char* report;
    void (*issue)(GameManager&);
    AnalyticsEvent regular;
    AnalyticsEvent pack;
  };
  const Case cases[] = {
      {"Level Started", [](GameManager& m) { m.issueLevelStartedAnalyticsEvent(); },
       AnalyticsEvent::progression(ProgressionStatus::Start, "12"), AnalyticsEvent::design("PackStartCats3")},
      {"Level Completed", [](GameManager& m) { m.issueLevelCompletedAnalyticsEvent(); },
       AnalyticsEvent::progression(ProgressionStatus::Complete, "12"), AnalyticsEvent::design("PackDoneCats3")},
      {"Level Failed", [](GameManager& m) { m.issueLevelFailedAnalyticsEvent("Level failed"); },
       AnalyticsEvent::progression(ProgressionStatus::Fail, "12"), AnalyticsEvent::design("PackFailCats3")},
      {"Level Skipped", [](GameManager& m) { m.issueLevelSkippedAnalyticsEvent(); },
       AnalyticsEvent::error(ErrorSeverity::Warning, "Level Skipped 12"),
       AnalyticsEvent::error(ErrorSeverity::Warning, "Skipped Cats3")},
      {"Level Restart", [](GameManager& m) { m.issueLevelRestartdAnalyticsEvent(); },
       AnalyticsEvent::error(ErrorSeverity::Info, "Level Restart 12"),
       AnalyticsEvent::error(ErrorSeverity::Info, "Restart Cats3")},
      {"LevelExcessiveFailures", [](GameManager& m) { m.issueExcessiveFailuresInARowAnalyticsEvent(); },
       AnalyticsEvent::error(ErrorSeverity::Warning, "Excessive Failures 12"),
       AnalyticsEvent::error(ErrorSeverity::Warning, "Excessive Fail Cats3")},
  };
  GameManager& regular = startManager(12, "", 2);
  GameManager& pack = startManager(12, "Cats", 3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.report);
    recorder.clearEvents();
    log.clear();
    c.issue(regular);
    c.issue(pack);
    EXPECT_EQ(recorder.events(), (std::vector<AnalyticsEvent>{c.regular, c.pack}));
    EXPECT_TRUE(log.contains(std::string("Issuing ") + c.report +
                             " analytics event: Level Index: 12 Is Special: false Special Pack Name:  Special Level "
                             "Index: 2 "));
    EXPECT_TRUE(log.contains(std::string("Issuing ") + c.report +
                             " analytics event: Level Index: 12 Is Special: true Special Pack Name: Cats Special Level "
                             "Index: 3 "));
  }
}

TEST_F(AnalyticsReportTest, StepReportsNameTheLevelAndStepWhateverTheLevel) {
  GameManager& manager = startManager(7, "Cats", 3);
  log.clear();
  manager.notifyLevelStepProgressionStart(2);
  manager.notifyLevelStepProgressionComplete(2);
  manager.notifyLevelStepProgressionFail(2);
  EXPECT_EQ(recorder.events(), (std::vector<AnalyticsEvent>{AnalyticsEvent::design("Level7:Step2:Start"),
                                                            AnalyticsEvent::design("Level7:Step2:Complete"),
                                                            AnalyticsEvent::design("Level7:Step2:Fail")}));
  EXPECT_FALSE(log.contains("Issuing"));
}

TEST_F(AnalyticsReportTest, TheThirdFailureInARowIsFollowedByTheExcessiveFailuresReport) {
  GameManager& manager = startManager(7, "", 7);
  for (int failure = 1; failure <= 3; ++failure) manager.handleLevelFailed("Level failed");
  const auto fail = AnalyticsEvent::progression(ProgressionStatus::Fail, "7");
  EXPECT_EQ(recorder.events(),
            (std::vector<AnalyticsEvent>{fail, fail, fail,
                                         AnalyticsEvent::error(ErrorSeverity::Warning, "Excessive Failures 7")}));
  EXPECT_EQ(manager.numberOfLevelFailsInARow, 3);
}

TEST_F(AnalyticsReportTest, InsideTheEditorReportsAreOnlyLogged) {
  GameManager& manager = startManager(12, "Cats", 3);
  engine::Application::setEditor(true);
  manager.issueLevelStartedAnalyticsEvent();
  manager.issueLevelSkippedAnalyticsEvent();
  manager.issueExcessiveFailuresInARowAnalyticsEvent();
  manager.notifyLevelStepProgressionFail(2);
  EXPECT_TRUE(recorder.events().empty());
  EXPECT_TRUE(log.contains("[ANALYTICS] Level Start 12"));
  EXPECT_TRUE(log.contains("[ANALYTICS] Level Skipped 12"));
  EXPECT_TRUE(log.contains("[ANALYTICS] Level12:Step2:Fail"));
  EXPECT_EQ(log.count("[ANALYTICS]"), 3);
}

TEST_F(AnalyticsReportTest, SinksAreTheHelpersOnTheManagerAtItsStart) {
  GameManager& manager = startManager(5, "", 5);
  EXPECT_TRUE(log.contains("Found analytics helpers: 2"));
  manager.object().addComponent<QuorrelHelper>();  // too late: receives nothing
  manager.issueLevelStartedAnalyticsEvent();
  EXPECT_EQ(recorder.events().size(), 1u);

  engine::SceneObject& bare = makeObject("Bare");
  auto& alone = *bare.addComponent<GameManager>();
  stepFrames(1);
  recorder.clearEvents();
  alone.issueLevelStartedAnalyticsEvent();
  EXPECT_TRUE(recorder.events().empty());
  // The index is the stored one, whatever earlier runs left.
  EXPECT_TRUE(log.contains("Issuing Level Started analytics event: Level Index: " + std::to_string(alone.levelIndex) +
                           " Is Special: false"));
}

}  // namespace
}  // namespace vandoly
