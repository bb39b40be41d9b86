#pragma once
// A main-sequence step level that advertises the couple-dancing pack.
// Completing it in the main sequence claims the pack up to
// levelNumberInLevelPack, marks the pack and advertises it; once the pack
// has been reached that far the level is skipped. Loaded from the pack's own
// list, the pack's interceptor replaces this one.
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

class CoupleDancingLevel : public StepRunnerLevel {
 public:
  int levelNumberInLevelPack = 1;

  void onActivate() override;
  bool shouldLevelBeSkipped() override;

 private:
  void handleCompleted();
};

}  // namespace vandoly
