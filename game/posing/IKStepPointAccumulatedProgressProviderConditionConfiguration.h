#pragma once
// Holds back every autocompletion of the step until the control points of
// its active guide points have together travelled far enough: once the
// inputs exist, an AccumulatedMovementProgressProvider (over those control
// points, the first as the moved transform) joins the step's progress
// provider object, and a ProgressProviderCondition over it becomes the step
// point's autocompletion condition.
//
// Both are removed again at every reset, so each attempt measures afresh
// with exactly one provider. Without an active guide point or a progress
// provider under the step point nothing is added (logged).
#include "engine/core/Ref.h"
#include "game/posing/IKStepPointConfiguration.h"

namespace vandoly {

class AccumulatedMovementProgressProvider;
class ProgressProviderCondition;

class IKStepPointAccumulatedProgressProviderConditionConfiguration : public IKStepPointConfiguration {
 public:
  float requiredDistance = 10.0f;
  engine::Ref<AccumulatedMovementProgressProvider> addedProvider;  // run-time
  engine::Ref<ProgressProviderCondition> addedCondition;           // run-time

  void postconfigure(IKStepPoint& stepPoint) override;
  void cleanup(IKStepPoint& stepPoint) override;

 private:
  void removeAdded(IKStepPoint& stepPoint);
};

}  // namespace vandoly
