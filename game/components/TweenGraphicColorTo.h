#pragma once
// Tweens a canvas graphic's colour to `color`.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"
#include "game/components/TweenBehavior.h"

namespace vandoly {

class TweenGraphicColorTo : public TweenBehavior {
 public:
  engine::Ref<engine::Graphic> target;
  engine::Color color = engine::Color::white;
  float duration = 0.0f;  // seconds
  engine::Ease ease = engine::Ease::Linear;

  engine::Tween* getTween() override;
};

}  // namespace vandoly
