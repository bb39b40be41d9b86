#pragma once
// Holds `target` distanceFromCamera units in front of the main camera,
// facing along the camera's right axis turned by angleOffset (by default a
// quarter turn back, so a side-on model faces the camera). Placed at the end
// of the activation frame, once the camera has moved, and again on generate.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/runtime/Routine.h"
#include "game/common/Generator.h"

namespace vandoly {

class OrientInFrontOfCamera : public Generator {
 public:
  float distanceFromCamera = 5.0f;  // world units
  engine::Ref<engine::Transform> target;
  engine::Vec3 angleOffset{0.0f, -90.0f, 0.0f};  // degrees

  void generate() override { startRoutine(doOrientAtEndOfFrame()); }
  void orient();

  void onActivate() override { generate(); }

 private:
  engine::Routine doOrientAtEndOfFrame();
};

}  // namespace vandoly
