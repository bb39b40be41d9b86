#pragma once
// Reaching into a sphere: the sphere is centred on `target` with half this
// object's local X scale as `radius`. The depth of `movedObject` inside it is
// radius − distance − leniencyDistance. The task is done once the depth
// reaches radius − the starting depth (the settled depth at the start, or
// minOriginalDistanceToRadiusBounds when the object started outside):
// remaining = 1 − clamp(depth ÷ (radius − starting depth), 0, 1), so 1
// anywhere outside the sphere and 0 deep enough inside it.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Routine.h"
#include "game/timeline/IgnoredAxes.h"
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/ZeroDivisorGuard.h"

namespace vandoly {

class DistanceProgressProvider : public ProgressProvider {
 public:
  float originalDistanceToRadiusBounds = 0.0f;  // run-time: the starting depth
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> movedObject;
  bool ignoreXAxisDistance = false;
  bool ignoreYAxisDistance = false;
  bool ignoreZAxisDistance = false;
  float lastProgress = 1.0f;                   // run-time
  engine::Vec3 lastMovedObjectPosition{0.0f};  // run-time
  float leniencyDistance = 0.0f;
  float minOriginalDistanceToRadiusBounds = 0.5f;
  float radius = 0.0f;  // run-time: half the local X scale, taken on start

  void onStart() override;
  float getProgress() override;

 private:
  float depth();
  engine::Routine doStart();

  ZeroDivisorGuard guard_;
};

}  // namespace vandoly
