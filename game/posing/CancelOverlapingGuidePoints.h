#pragma once
// The level's touch arbitration for the guide points below this component
// (pose generation puts one on every generated guide-point container): one
// physics step after each touch-down, only the point nearest the finger keeps
// it.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class GuidePoint;
class StepRunnerLevel;

class CancelOverlapingGuidePoints : public engine::Behaviour {
 public:
  std::vector<engine::Ref<GuidePoint>> guidePoints;  // below this object, collected on first start
  engine::Ref<StepRunnerLevel> level;                // the nearest on this object or above

  void onActivate() override;
  void onStart() override;
  void onDeactivate() override;

  void handleTouchDown(bool touchDown);
  engine::Routine doCancelTouchesOverlapingGuides();
};

}  // namespace vandoly
