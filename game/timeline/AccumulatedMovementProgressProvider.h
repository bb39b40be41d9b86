#pragma once
// Distance travelled by `movedTransform` (and any additional transforms)
// against requiredDistance: 1 − travelled ÷ requiredDistance, not clamped, so
// twice the distance reads −1. 1 until the start has settled and while
// requiredDistance is 0. With mustBeWithinBounds, motion is only taken while
// the moved transform is inside this object's sphere (half its local X
// scale); the jump since the last taken position is added on return.
//
// Motion is accumulated inside getProgress; keepProgressInUpdate calls it
// every frame so that motion counts even when nobody reads the provider.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class AccumulatedMovementProgressProvider : public ProgressProvider {
 public:
  engine::Ref<engine::Transform> movedTransform;
  std::vector<engine::Ref<engine::Transform>> optionalAdditionalMovedTransforms;
  float requiredDistance = 0.0f;
  bool mustBeWithinBounds = false;
  float accumulatedDistance = 0.0f;                       // run-time
  engine::Vec3 lastPosition{0.0f};                        // run-time
  std::vector<engine::Vec3> optionalAdditionalPositions;  // run-time, one per additional transform
  bool initialized = false;                               // run-time
  float lastProgress = 1.0f;                              // run-time
  bool keepProgressInUpdate = false;

  void onStart() override;
  void onUpdate() override {
    if (keepProgressInUpdate) getProgress();
  }
  float getProgress() override;
  bool withinBounds() const;

 private:
  void recordPositions();
  void accumulate();
  engine::Routine doStart();
};

}  // namespace vandoly
