#pragma once
// The level type of posing levels and the base of StepRunnerLevel. Built here
// with what the step levels rely on (the finish state); the guide points,
// touch arbitration, the first frames without IK and the finishing through
// completion actions come with touch input.
#include "game/flow/Level.h"

namespace vandoly {

class IKLevel : public Level {
 public:
  bool cancelOverlappingGuide = true;  // arbitrate overlapping touches
  bool transitioningToFinish = false;  // on its way to its end; counts as finished

  bool isFinished() override { return transitioningToFinish || finished; }
  void setTransitioningToFinish(bool b) { transitioningToFinish = b; }
  void setCancelOverlappingTouches(bool b) { cancelOverlappingGuide = b; }
};

}  // namespace vandoly
