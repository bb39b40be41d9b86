#pragma once
// A pickup's spin: 50 degrees per second of game time about rotationNormal
// in its own axes (its own up when the normal is left at zero).
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/runtime/Time.h"

namespace vandoly {

class RotatingItem : public engine::Behaviour {
 public:
  static constexpr float kDegreesPerSecond = 50.0f;

  engine::Vec3 rotationNormal{0.0f};

  void onStart() override {
    if (rotationNormal == engine::Vec3(0.0f)) rotationNormal = engine::kUp;
  }
  void onUpdate() override {
    transform().rotate(rotationNormal * kDegreesPerSecond * engine::Time::deltaTime());
  }
};

}  // namespace vandoly
