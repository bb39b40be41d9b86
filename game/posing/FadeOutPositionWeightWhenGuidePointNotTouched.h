#pragma once
// Lets the guide point the finger has just taken keep its weight: whenever
// the touch changes, the running tweens of the newly touched point (a fade of
// its weight, a glide) are stopped.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class IKGuidePoint;
class StepRunnerLevel;

class FadeOutPositionWeightWhenGuidePointNotTouched : public engine::Behaviour {
 public:
  static constexpr int kGuidePointSearchDepth = 10;

  std::vector<engine::Ref<IKGuidePoint>> guidePoints;  // empty at start: every active one below
  engine::Ref<StepRunnerLevel> level;                  // run-time: the nearest enclosing, found on activation
  engine::Ref<IKGuidePoint> touchedGuidePoint;         // run-time

  void onStart() override;
  void onActivate() override;
  void onDeactivate() override;

  void handleTouchToggled(bool touchDown);

 private:
  engine::Routine findTouchedAfterPhysics();
};

}  // namespace vandoly
