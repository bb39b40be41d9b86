#pragma once
// Fades a canvas graphic's alpha to `endValue`; with `from` the graphic takes
// `endValue` at once and fades back to the alpha it had.
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Graphic.h"
#include "game/components/TweenBehavior.h"

namespace vandoly {

class TweenUIFadeIn : public TweenBehavior {
 public:
  engine::Ref<engine::Graphic> graphic;
  float duration = 0.0f;  // seconds
  engine::Ease ease = engine::Ease::Linear;
  float endValue = 0.0f;  // alpha
  bool from = false;

  engine::Tween* getTween() override;
};

}  // namespace vandoly
