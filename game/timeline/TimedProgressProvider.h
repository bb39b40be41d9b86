#pragma once
// Waiting: the share of requiredDuration (scaled seconds) still to run since
// the start, never below 0.
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/ZeroDivisorGuard.h"

namespace vandoly {

class TimedProgressProvider : public ProgressProvider {
 public:
  float requiredDuration = 0.0f;
  float startTimestamp = 0.0f;  // run-time: the clock on start

  void onStart() override;
  float getProgress() override;

 private:
  ZeroDivisorGuard guard_;
};

}  // namespace vandoly
