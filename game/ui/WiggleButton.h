#pragma once
// The attention wiggle of a button: its target swells to `wiggleScale` of its
// creation scale and back, again and again, each cycle with fresh random
// durations so buttons on one screen drift out of step.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace vandoly {

class WiggleButton : public engine::Behaviour {
 public:
  static constexpr float kMinGrowSeconds = 0.6f, kMaxGrowSeconds = 0.8f;
  static constexpr float kMinShrinkSeconds = 0.85f, kMaxShrinkSeconds = 1.0f;

  float wiggleScale = 1.15f;
  engine::Ref<engine::Transform> optionalTarget;  // none: its own object wiggles

  // Run-time state.
  engine::TweenHandle tween;
  float originalScale = 1.0f;  // the target's local x scale at creation

  engine::Transform& getTarget();
  void wiggleButton();
  void killExistingTween();
  // Takes effect from the next cycle.
  void addWiggleScale(float delta) { wiggleScale += delta; }

  void onCreate() override;
  void onActivate() override;
  void onDeactivate() override;
};

}  // namespace vandoly
