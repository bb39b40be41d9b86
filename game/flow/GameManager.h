#pragma once
// The single controller of the "Game" scene, reached through Instance: the
// 1-based main level index, the loaded level, the level failure count and the
// analytics fan-out.
//
// Reports: every level report (issue...) logs its line when the engine log is
// on and is handed, with `levelIndex`, to each sink of `analyticsHelpers` in
// list order; the sinks are the AnalyticsHelper components on this object,
// collected once at start. Step reports (notify...) go to the sinks without a
// log line.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/flow/AnalyticsHelper.h"
#include "game/flow/Level.h"

namespace vandoly {

class GameManager : public engine::Behaviour {
 public:
  inline static engine::Ref<GameManager> Instance;

  engine::Ref<Level> level;  // the loaded level, or none between levels
  int levelIndex = 1;        // 1-based; may exceed the list size (lists wrap)
  int numberOfLevelFailsInARow = 0;
  std::vector<engine::Ref<AnalyticsHelper>> analyticsHelpers;
  int maxLevelIndex = 0;  // the size of the main list, taken at start
  bool supportMultiTouch = false;  // read by the touch input

  void onCreate() override { Instance = this; }
  void onStart() override;

  Level* getLoadedLevel() const { return level.get(); }
  int getMaxLevelIndex() const { return maxLevelIndex; }
  // The list is being replayed from its start.
  bool isLevelsLooped() const { return levelIndex > maxLevelIndex; }

  void handleLevelFailed(const std::string& reason);

  void issueLevelStartedAnalyticsEvent();
  void issueLevelCompletedAnalyticsEvent();
  // Followed by the excessive-failures report from the third failure in a row.
  void issueLevelFailedAnalyticsEvent(const std::string& reason);
  void issueExcessiveFailuresInARowAnalyticsEvent();
  void issueLevelSkippedAnalyticsEvent();
  void issueLevelRestartdAnalyticsEvent();
  void notifyLevelStepProgressionStart(int stepIndex);
  void notifyLevelStepProgressionComplete(int stepIndex);
  void notifyLevelStepProgressionFail(int stepIndex);

 private:
  struct LoadedLevelReport {
    bool isSpecial = false;
    std::string specialLevelPackName;
    int specialLevelIndex = 0;
  };
  // Logs the report's line and returns what the sinks are told of the level.
  LoadedLevelReport describeReport(const char* event) const;
  void collectAnalyticsHelpers();
  template <typename Call>
  void toSinks(const Call& call) {
    for (auto& sink : analyticsHelpers)
      if (sink) call(*sink);
  }
};

}  // namespace vandoly
