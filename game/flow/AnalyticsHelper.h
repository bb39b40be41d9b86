#pragma once
// An analytics sink on GameManager's object: GameManager hands every level
// and step report to each sink in turn. The base ignores every report.
#include <string>

#include "engine/core/Behaviour.h"

namespace vandoly {

class AnalyticsHelper : public engine::Behaviour {
 public:
  virtual void OnLevelStepStarted(int /*levelIndex*/, int /*stepIndex*/) {}
  virtual void OnLevelStepFailed(int /*levelIndex*/, int /*stepIndex*/) {}
  virtual void OnLevelStepComplete(int /*levelIndex*/, int /*stepIndex*/) {}
  virtual void OnLevelStarted(int /*index*/, bool /*isSpecial*/, const std::string& /*specialLevelPackName*/,
                              int /*specialLevelIndex*/) {}
  virtual void OnLevelComplete(int /*index*/, bool /*isSpecial*/, const std::string& /*specialLevelPackName*/,
                               int /*specialLevelIndex*/) {}
  virtual void OnLevelFailed(int /*index*/, const std::string& /*reason*/, bool /*isSpecial*/,
                             const std::string& /*specialLevelPackName*/, int /*specialLevelIndex*/) {}
  virtual void OnLevelSkipped(int /*index*/, bool /*isSpecial*/, const std::string& /*specialLevelPackName*/,
                              int /*specialLevelIndex*/) {}
  virtual void OnLevelRestarted(int /*index*/, bool /*isSpecial*/, const std::string& /*specialLevelPackName*/,
                                int /*specialLevelIndex*/) {}
  virtual void OnLevelExcessiveFailures(int /*index*/, int /*failureCount*/, bool /*isSpecial*/,
                                        const std::string& /*specialLevelPackName*/, int /*specialLevelIndex*/) {}

  static std::string getSuffix() { return ""; }
};

}  // namespace vandoly
