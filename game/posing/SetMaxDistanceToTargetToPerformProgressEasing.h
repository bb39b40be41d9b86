#pragma once
// Changes an IK guide point's easing distance `delay` seconds after it is
// activated, so a pose turns easier (or stricter) once the player has tried.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class IKGuidePoint;

class SetMaxDistanceToTargetToPerformProgressEasing : public engine::Behaviour {
 public:
  engine::Ref<IKGuidePoint> guidePoint;
  float maxDistanceToTargetToPerformProgressEasing = 0.0f;
  float delay = 0.0f;  // seconds

  void onActivate() override;
};

}  // namespace vandoly
