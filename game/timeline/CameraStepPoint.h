#pragma once
// A step point that blends the camera rig toward its preset through its
// lead-up. Declared here with what the step sequence links and calls; the
// preset blending comes with the camera rig.
#include "engine/core/Ref.h"
#include "game/timeline/StepPoint.h"

namespace vandoly {

class CameraStepPoint : public StepPoint {
 public:
  engine::Ref<CameraStepPoint> prev;  // neighbours in the sequence, linked on its start
  engine::Ref<CameraStepPoint> next;
};

}  // namespace vandoly
