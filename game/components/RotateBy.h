#pragma once
// When it starts, turns `target` by angleDelta Euler degrees over `duration`
// seconds with `ease`: its local rotation with localSpace, else its world one.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"

namespace vandoly {

class RotateBy : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> target;
  engine::Vec3 angleDelta{0.0f};  // Euler degrees
  float duration = 0.5f;          // seconds of game time
  engine::Ease ease = engine::Ease::Linear;
  bool localSpace = false;

  void onStart() override;
};

}  // namespace vandoly
