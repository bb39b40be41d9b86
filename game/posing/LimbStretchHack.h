#pragma once
// Holds a bone at the local position it started with, late in every frame,
// after animation and physics have moved it: the limb keeps its length.
#include "engine/core/Behaviour.h"
#include "engine/math/Types.h"

namespace vandoly {

class LimbStretchHack : public engine::Behaviour {
 public:
  engine::Vec3 startPosition{0.0f};  // run-time: the local position at start

  void onStart() override;
  void onLateUpdate() override;
};

}  // namespace vandoly
