#pragma once
// Spins its own object about its own axes by eulerAngles × speed degrees per
// second of game time.
#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/runtime/Time.h"

namespace vandoly {

class Rotate : public engine::Behaviour {
 public:
  float speed = 0.0f;
  engine::Vec3 eulerAngles{0.0f};  // degrees per second at speed 1

  void onUpdate() override { transform().rotate(eulerAngles * speed * engine::Time::deltaTime()); }
};

}  // namespace vandoly
