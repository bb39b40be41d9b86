#pragma once
// On activation turns rotatedObject to the world rotation of a reference
// (optionalTarget, else its own object) over `duration` seconds with `ease`.
// It ends on that world rotation as its world rotation, or, with localSpace,
// as its local rotation (the tween then drives the local one). Tweens stay
// in `tweens` until killTween(), which deactivation calls with
// killTweenOnDisable.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace vandoly {

class RotateTo : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> rotatedObject;
  float duration = 0.0f;  // seconds of game time
  engine::Ref<engine::Transform> optionalTarget;
  bool localSpace = false;
  engine::Ease ease = engine::Ease::Linear;
  std::vector<engine::TweenHandle> tweens;
  bool killTweenOnDisable = false;

  void onActivate() override;
  void onDeactivate() override {
    if (killTweenOnDisable) killTween();
  }
  void killTween();
};

}  // namespace vandoly
