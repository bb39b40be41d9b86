#pragma once
// On activation tweens movedObject's world position by `moveBy` (turned from
// movedObject's own space, rotation and scale included, with localSpace)
// over `duration` seconds with `ease`; with disableThisRightAway it then
// switches itself off. Deactivation kills the held tween with
// killTweenOnDisable.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"

namespace vandoly {

class MoveBy : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> movedObject;
  engine::Vec3 moveBy{0.0f};
  float duration = 0.0f;  // seconds of game time
  engine::Ease ease = engine::Ease::Linear;
  bool disableThisRightAway = false;
  bool killTweenOnDisable = false;
  bool localSpace = false;
  engine::TweenHandle tween;  // the last one started

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
