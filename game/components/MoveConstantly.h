#pragma once
// Moves `target` by moveDelta × multiplier units per second of game time,
// every frame; with localSpace moveDelta is in target's own space (rotation
// and scale included). Runner levels stop their scrolling by zeroing
// moveDelta; a listener can stop it with setMultiplier(0).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace vandoly {

class MoveConstantly : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vec3 moveDelta{0.0f};  // units per second
  float multiplier = 1.0f;
  bool localSpace = false;

  void onUpdate() override;
  void setMultiplier(float m) { multiplier = m; }
};

}  // namespace vandoly
