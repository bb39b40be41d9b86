#pragma once
// Haptic feedback, one static entry point per game event. Each plays its
// preset of the haptics library once, and only while the player allows
// haptics: both the settings switch (Tessmo::Constants::hapticsEnabled) and
// the stored FeatureFlags.vibrationEnabled are on (off while there are no
// feature flags). The raw `vibrate` asks only whether the device can.
// Nothing is queued or rate-limited here.
#include "engine/core/Behaviour.h"
#include "engine/services/Haptics.h"

namespace vandoly {

class VibrationManager : public engine::Behaviour {
 public:
  static void vibrateGuidePointImpact();         // light impact
  static void vibrateGuidePointBrushedImpact();  // selection
  static void vibrateMediumImpact();             // medium impact
  static void vibrateSuccess();                  // success
  static void vibrateFailure();                  // failure
  static void handleEnemyDied();                 // medium impact
  static void playLightHaptic();                 // light impact
  static void playSelectionHaptic();             // selection

  // Any preset, on a device with advanced haptics above API level 25,
  // whatever the player's switches say.
  static void vibrate(engine::HapticPreset type);

  static bool isVibrationEnabled();
  static bool isHapticsSupported();

 private:
  static void playWhenEnabled(engine::HapticPreset preset);
};

}  // namespace vandoly
