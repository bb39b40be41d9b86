/*
 * Holds the settings of a light's colour change, from which getTween() builds a new tween on each
 * call.
 */
#pragma once
// Tweens a light's colour to `color`.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/tween/Ease.h"
#include "game/components/TweenBehavior.h"

namespace vandoly {

class TweenLightColorTo : public TweenBehavior {
 public:
  // May be empty; getTween() then returns noTarget() and builds nothing.
  engine::Ref<engine::Light> target;
  engine::Color color = engine::Color::white;
  float duration = 0.0f;  // seconds
  engine::Ease ease = engine::Ease::Linear;

  engine::Tween* getTween() override;
};

}  // namespace vandoly
