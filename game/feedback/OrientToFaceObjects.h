#pragma once
// Puts targetToOrient distanceFromCamera units from sourceObject toward
// targetObject, looking that way. Placed at the end of the activation frame
// and again on generate.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Routine.h"
#include "game/common/Generator.h"

namespace vandoly {

class OrientToFaceObjects : public Generator {
 public:
  float distanceFromCamera = 5.0f;  // world units from sourceObject
  engine::Ref<engine::Transform> targetToOrient;
  engine::Ref<engine::Transform> sourceObject;
  engine::Ref<engine::Transform> targetObject;

  void generate() override { startRoutine(doOrientAtEndOfFrame()); }
  void orient();

  void onActivate() override { generate(); }

 private:
  engine::Routine doOrientAtEndOfFrame();
};

}  // namespace vandoly
