#pragma once
// A level played once: starting it stores the bool under `persistenceKey`,
// and a level whose key is set is skipped from then on.
#include <string>

#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

class SeasonalLevel : public StepRunnerLevel {
 public:
  std::string persistenceKey;

  void onCreate() override { StepRunnerLevel::onCreate(); }
  void onStart() override;
  bool shouldLevelBeSkipped() override { return wasPlayed(persistenceKey); }

  static void markAsPlayed(const std::string& persistenceKey);
  static bool wasPlayed(const std::string& persistenceKey);
};

}  // namespace vandoly
