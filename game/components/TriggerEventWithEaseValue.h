#pragma once
// On each activation (and on trigger) tweens a value from `from` to `to` over
// `duration` seconds and tells its listeners every step. `from` follows the
// emitted raw value, so a second run after a finished one stays at `to`.
// With a valueEase other than Linear the listeners hear v + (to − v) × E(v)
// rather than v. The animation-time fade creates it with its own listeners.
#include "engine/core/Behaviour.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "game/components/EventTypes.h"

namespace vandoly {

class TriggerEventWithEaseValue : public engine::Behaviour {
 public:
  float from = 0.0f;
  float to = 1.0f;
  float duration = 0.5f;  // seconds of scaled time
  engine::Ease ease = engine::Ease::Linear;
  engine::Ease valueEase = engine::Ease::Linear;
  FloatEaseValueEvent listeners;
  bool killTweenOnDisable = false;  // else a running tween goes on to its end
  engine::TweenHandle tween;

  void onActivate() override { trigger(); }
  void onDeactivate() override;
  void trigger();
  void setValue(float v);
};

}  // namespace vandoly
