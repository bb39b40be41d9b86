#pragma once
// Pulling a character with a held IK guide point: the share still to go of
// the distance the held control point must travel and of the time the
// character must be pulled, whichever is nearer done. Clamped to 0..1.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/ZeroDivisorGuard.h"

namespace vandoly {

class HeldIKGuidePoint;
class PullAnimatorUsingHeldIKGuidePoint;

class PullAnimatorProgressProvider : public ProgressProvider {
 public:
  engine::Ref<PullAnimatorUsingHeldIKGuidePoint> pull;
  float pulledDistance = 0.0f;
  float pulledDuration = 0.0f;  // seconds
  float lastPulledDistance = 0.0f;                    // run-time
  float lastPulledDuration = 0.0f;                    // run-time
  engine::Ref<HeldIKGuidePoint> lastHeldGuidePoint;   // run-time
  engine::Vec3 lastHeldGuidePointPosition{0.0f};      // run-time

  void onUpdate() override;
  float getProgress() override;

 private:
  ZeroDivisorGuard distanceGuard_;
  ZeroDivisorGuard durationGuard_;
};

}  // namespace vandoly
