#pragma once
// When it starts, tweens scaledObject's local scale to that of optionalTarget
// (else its own object) over `duration` seconds with `ease`; with `from` the
// object takes that scale at once and tweens back to its own.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace vandoly {

class ScaleTo : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> scaledObject;
  engine::Ref<engine::Transform> optionalTarget;
  float duration = 0.5f;  // seconds of game time
  engine::Ease ease = engine::Ease::Linear;
  bool from = false;

  void onStart() override;
};

}  // namespace vandoly
