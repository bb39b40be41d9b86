#pragma once
// MoveBy for a canvas element: on activation tweens its anchored position by
// (moveBy.x, moveBy.y) over `duration` seconds with `ease`; with
// disableThisRightAway it then switches itself off. Deactivation kills the
// held tween with killTweenOnDisable.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/RectTransform.h"

namespace vandoly {

class MoveAnchoredBy : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> movedObject;
  engine::Vec3 moveBy{0.0f};  // canvas units; z unused
  float duration = 0.0f;      // seconds of game time
  engine::Ease ease = engine::Ease::Linear;
  bool disableThisRightAway = false;
  bool killTweenOnDisable = false;
  engine::TweenHandle tween;

  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
