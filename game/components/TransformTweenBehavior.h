#pragma once
// The shared fields of the tweens that move or turn a transform, in local
// (`localSpace`) or world space, with the end counted from the start when
// `relative`.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "game/components/TweenBehavior.h"

namespace vandoly {

class TransformTweenBehavior : public TweenBehavior {
 public:
  engine::Ref<engine::Transform> target;
  float duration = 0.0f;  // seconds
  engine::Ease ease = engine::Ease::Linear;
  bool localSpace = false;
  bool relative = false;

 protected:
  // The tween with this component's ease and relative flag.
  engine::Tween* finish(engine::Tween& tween) const;
};

}  // namespace vandoly
