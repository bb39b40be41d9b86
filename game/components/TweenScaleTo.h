#pragma once
// Scales `target` to the own object's local scale.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "game/components/TweenBehavior.h"

namespace vandoly {

class TweenScaleTo : public TweenBehavior {
 public:
  engine::Ref<engine::Transform> target;
  float duration = 0.0f;  // seconds
  engine::Ease ease = engine::Ease::Linear;

  engine::Tween* getTween() override;
};

}  // namespace vandoly
