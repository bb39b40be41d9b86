#pragma once
// On activation writes its movement scale into a touch plane.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace vandoly {

class TouchPlane;

class SetTouchPlaneMovementScale : public engine::Behaviour {
 public:
  engine::Ref<TouchPlane> plane;
  float movementScale = 0.0f;

  void onActivate() override;
};

}  // namespace vandoly
