// The analytics fan-out of the level loop.
#include "engine/log/Log.h"
#include "engine/services/Analytics.h"
#include "game/flow/GameManager.h"

namespace vandoly {

using engine::Log;

namespace {

const char* text(bool b) { return b ? "true" : "false"; }

}  // namespace

// Appends without clearing the list, so a second call would enter every helper twice.
void GameManager::collectAnalyticsHelpers() {
  for (AnalyticsHelper* helper : object().getComponents<AnalyticsHelper>()) analyticsHelpers.emplace_back(helper);
  Log::info("Found analytics helpers: " + std::to_string(analyticsHelpers.size()));
}

// Takes one snapshot of the loaded level before the sinks are called, so each of them gets the
// same special-level values. The manager's `levelIndex` is the main progress, while
// specialLevelIndex is the loaded level's own index and is filled in for main levels too. With no
// level loaded the report keeps its defaults.
GameManager::LoadedLevelReport GameManager::describeReport(const char* event) const {
  LoadedLevelReport report;
  if (const Level* loaded = level.get())
    report = {loaded->isSpecialLevel, loaded->specialLevelPackName, loaded->levelIndex};
  // The check avoids building the long string when logging is off.
  if (Log::enabled())
    Log::info(std::string("Issuing ") + event + " analytics event: Level Index: " + std::to_string(levelIndex) +
              " Is Special: " + text(report.isSpecial) + " Special Pack Name: " + report.specialLevelPackName +
              " Special Level Index: " + std::to_string(report.specialLevelIndex) + " ");
  return report;
}

void GameManager::issueLevelStartedAnalyticsEvent() {
  auto r = describeReport("Level Started");
  // The lambda holds `r` by reference, so toSinks() has to call it before returning; the other
  // reports rely on the same.
  toSinks([&](AnalyticsHelper& sink) {
    sink.OnLevelStarted(levelIndex, r.isSpecial, r.specialLevelPackName, r.specialLevelIndex);
  });
}

void GameManager::issueLevelCompletedAnalyticsEvent() {
  auto r = describeReport("Level Completed");
  toSinks([&](AnalyticsHelper& sink) {
    sink.OnLevelComplete(levelIndex, r.isSpecial, r.specialLevelPackName, r.specialLevelIndex);
  });
}

void GameManager::issueLevelFailedAnalyticsEvent(const std::string& reason) {
  auto r = describeReport("Level Failed");
  toSinks([&](AnalyticsHelper& sink) {
    sink.OnLevelFailed(levelIndex, reason, r.isSpecial, r.specialLevelPackName, r.specialLevelIndex);
  });
  // Runs after the failed event, for every failure from the third in a row on: counts 3, 4 and 5
  // each send it. handleLevelFailed() has already raised the count.
  if (numberOfLevelFailsInARow > 2) issueExcessiveFailuresInARowAnalyticsEvent();
}

void GameManager::issueExcessiveFailuresInARowAnalyticsEvent() {
  // Takes its own snapshot, so one failure can log two lines, first the failure and then this.
  auto r = describeReport("LevelExcessiveFailures");
  toSinks([&](AnalyticsHelper& sink) {
    sink.OnLevelExcessiveFailures(levelIndex, numberOfLevelFailsInARow, r.isSpecial, r.specialLevelPackName,
                                  r.specialLevelIndex);
  });
}

void GameManager::issueLevelSkippedAnalyticsEvent() {
  auto r = describeReport("Level Skipped");
  toSinks([&](AnalyticsHelper& sink) {
    sink.OnLevelSkipped(levelIndex, r.isSpecial, r.specialLevelPackName, r.specialLevelIndex);
  });
}

void GameManager::issueLevelRestartdAnalyticsEvent() {
  auto r = describeReport("Level Restart");
  toSinks([&](AnalyticsHelper& sink) {
    sink.OnLevelRestarted(levelIndex, r.isSpecial, r.specialLevelPackName, r.specialLevelIndex);
  });
}

// Goes straight to the analytics service, so the collected helpers do not see it.
void GameManager::reportCritical(const char* message) {
  engine::Analytics::current().addErrorEvent(engine::ErrorSeverity::Critical, message);
}

// The three step events carry only the main level index and the step. They skip describeReport(),
// so they are not logged and say nothing about a special level.
void GameManager::notifyLevelStepProgressionStart(int stepIndex) {
  toSinks([&](AnalyticsHelper& sink) { sink.OnLevelStepStarted(levelIndex, stepIndex); });
}

void GameManager::notifyLevelStepProgressionComplete(int stepIndex) {
  toSinks([&](AnalyticsHelper& sink) { sink.OnLevelStepComplete(levelIndex, stepIndex); });
}

void GameManager::notifyLevelStepProgressionFail(int stepIndex) {
  toSinks([&](AnalyticsHelper& sink) { sink.OnLevelStepFailed(levelIndex, stepIndex); });
}

}  // namespace vandoly
