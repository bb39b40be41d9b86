#pragma once
// Pulses while the level's finger drags, stronger the faster it goes. The
// finger's travel (screen pixels x 0.01) is collected and looked at once per
// hapticHitPeriod: below minDistance nothing is felt, at maxDistance and
// above the pulse is full (n = 1), in between it grows linearly. The period
// clock advances one period per look, not to the present, so after a pause
// several moves in a row are looked at. The pulses ignore the player's
// haptics switches; their strength comes from the live tuning values
// (HapticsConstants), which are 0 until a tester loads a preset.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Types.h"

namespace vandoly {

class InputManager;

class HapticBasedOnMovementVelocity : public engine::Behaviour {
 public:
  static constexpr int kInputSearchDepth = 3;

  float hapticHitPeriod = 0.01f;  // seconds between two looks
  float hapticIntensity = 1.0f;
  float hapticSharpness = 1.0f;
  float hapticLinearIntensityRange = 1.0f;  // amplitude added at full speed
  float hapticLinearSharpnessRange = 1.0f;  // frequency added at full speed
  float minDistance = 0.05f;  // travel per period below which nothing is felt
  float maxDistance = 0.2f;   // travel per period that counts as full speed
  float lastHapticHitTimestamp = 0.0f;  // the period clock
  engine::Ref<InputManager> inputManager;  // the level's touch source, found when created
  float accumulatedDistanceSinceLastHapticHit = 0.0f;

  void onCreate() override;
  void onActivate() override;
  void onDeactivate() override;

  void handleTouchMoved(engine::Vec2 delta);
  // The speed share 0..1 of `travel` per period.
  float speedShare(float travel) const;
};

}  // namespace vandoly
