#pragma once
// Scales the finger's reach on every touch plane of the level's guide
// points, a few frames after start so every point has found its plane.
// Planes the editor already slowed below 0.95 keep their own scale when
// ignoreTouchPlanesWithMovementScaleBelowOne is set.
#include "engine/core/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class SetTouchScaleForAllGuidePoints : public engine::Behaviour {
 public:
  static constexpr int kFramesToWait = 4;
  static constexpr int kSearchDepth = 15;
  static constexpr float kSlowedPlaneScale = 0.95f;

  float touchMovementScale = 1.0f;
  bool ignoreTouchPlanesWithMovementScaleBelowOne = true;

  void onStart() override;

 private:
  engine::Routine doApply();
};

}  // namespace vandoly
