#pragma once
// Turns a guide point's object (and so its drag axes) to this component's
// rotation at start, leaving the control point where it was in the world.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class GuidePoint;

class ChangeGuidePointRotation : public engine::Behaviour {
 public:
  engine::Ref<GuidePoint> guidePoint;

  void onStart() override;
};

}  // namespace vandoly
