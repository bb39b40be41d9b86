#pragma once
// A step without animation: the character holds its last pose for the step's
// duration (set it with overrideDuration).
#include "game/timeline/Step.h"

namespace vandoly {

class DelayStep : public Step {
 public:
  using Step::setTime;
  // Records the time and tells the sequence; never poses the animator.
  void setTime(float time, float optionalGlobalTime) override;
};

}  // namespace vandoly
