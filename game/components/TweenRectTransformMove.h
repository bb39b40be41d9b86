#pragma once
// Moves a canvas element: with `anchor` its anchored position to
// (`position`.x, `position`.y), otherwise its world position to `position`.
#include "engine/core/Ref.h"
#include "engine/math/Types.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "game/components/TweenBehavior.h"

namespace vandoly {

class TweenRectTransformMove : public TweenBehavior {
 public:
  engine::Ref<engine::RectTransform> target;
  engine::Vec3 position{0.0f};
  float duration = 0.0f;  // seconds
  engine::Ease ease = engine::Ease::Linear;
  bool relative = false;
  bool anchor = false;

  engine::Tween* getTween() override;
};

}  // namespace vandoly
