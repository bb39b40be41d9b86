#pragma once
// Closing two canvas pins: current distance between the anchored positions of
// `target` and `movedObject` ÷ their distance on start; 1 once they are
// farther apart than they started.
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/timeline/ProgressProvider.h"
#include "game/timeline/ZeroDivisorGuard.h"

namespace vandoly {

class AnimatorBonePinRotationProgressProvider : public ProgressProvider {
 public:
  engine::Ref<engine::RectTransform> target;
  engine::Ref<engine::RectTransform> movedObject;
  float originalDistance = 0.0f;  // run-time, measured on start

  void onStart() override;
  float getProgress() override;

 private:
  float currentDistance() const;

  ZeroDivisorGuard guard_;
};

}  // namespace vandoly
