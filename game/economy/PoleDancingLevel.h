#pragma once
// A main-sequence step level that advertises the pole-dancing pack: until
// the pack has been played past its fourth level, completing it marks the
// pack and advertises it; after that the main sequence goes on. The pack's
// indexes are left alone.
#include "game/timeline/StepRunnerLevel.h"

namespace vandoly {

class PoleDancingLevel : public StepRunnerLevel {
 public:
  static constexpr int kAdvertisedUpToIndex = 3;

  void onActivate() override;

 private:
  void handleCompleted();
};

}  // namespace vandoly
