#pragma once
// Added by every step level to its own object: when a new level frames its
// figures far from where the camera was left, the camera starts in place
// instead of flying across the scene. Looks once, at the end of its first
// frame.
#include "engine/core/Behaviour.h"
#include "engine/runtime/Routine.h"

namespace vandoly {

class OrientCameraImmediatelyWhenFar : public engine::Behaviour {
 public:
  static constexpr float kFarDistance = 40.0f;  // world units from the framing

  void onStart() override;

 private:
  engine::Routine doOrientWhenFar();
};

}  // namespace vandoly
