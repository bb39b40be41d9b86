#pragma once
// The sink that turns level and step reports into events of the analytics
// service: a regular level as progression events (start, complete, fail) of
// its index, a pack level as design events of the pack name and its index,
// skips, restarts and excessive failures as error events, steps as design
// events "Level<index>:Step<step>:<Start|Complete|Fail>". Inside the editor it
// only logs "[ANALYTICS] ..." lines.
#include "game/flow/AnalyticsHelper.h"

namespace vandoly {

class AnalyticsServiceHelper : public AnalyticsHelper {
 public:
  void OnLevelStepStarted(int levelIndex, int stepIndex) override;
  void OnLevelStepFailed(int levelIndex, int stepIndex) override;
  void OnLevelStepComplete(int levelIndex, int stepIndex) override;
  void OnLevelStarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                      int specialLevelIndex) override;
  void OnLevelComplete(int index, bool isSpecial, const std::string& specialLevelPackName,
                       int specialLevelIndex) override;
  void OnLevelFailed(int index, const std::string& reason, bool isSpecial, const std::string& specialLevelPackName,
                     int specialLevelIndex) override;
  void OnLevelSkipped(int index, bool isSpecial, const std::string& specialLevelPackName,
                      int specialLevelIndex) override;
  void OnLevelRestarted(int index, bool isSpecial, const std::string& specialLevelPackName,
                        int specialLevelIndex) override;
  void OnLevelExcessiveFailures(int index, int failureCount, bool isSpecial, const std::string& specialLevelPackName,
                                int specialLevelIndex) override;
};

}  // namespace vandoly
