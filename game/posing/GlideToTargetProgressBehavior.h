#pragma once
// A guide point's progress taken from a measurement, optionally eased; when
// the point autocompletes, its control point glides onto the measurement's
// target (on the point's touch plane) and the point is then completed.
// Derived behaviours name the measurement.
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"
#include "game/posing/GuidePointProgressProviderBehavior.h"

namespace vandoly {

class GlideToTargetProgressBehavior : public GuidePointProgressProviderBehavior {
 public:
  bool autocompleting = false;  // run-time
  engine::Ease progressEase = engine::Ease::Linear;

  float getProgress() override;
  void autocomplete(float duration) override;

 protected:
  // The measurement's remaining fraction; 1 without one.
  virtual float measuredProgress() = 0;
  // Where the control point glides; false without a measurement.
  virtual bool targetPosition(engine::Vec3& target) = 0;
};

}  // namespace vandoly
