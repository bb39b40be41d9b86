/*
 * Maps game events to haptic presets along two paths. The named events go through playWhenEnabled,
 * which asks for the player's consent, while vibrate takes any preset and asks about the device
 * instead. No state is kept, and both conditions are read afresh on each call, so a changed switch
 * counts from the next pulse.
 */
#include "game/feedback/VibrationManager.h"

#include "engine/core/TypeRegistry.h"
#include "game/feedback/Constants.h"
#include "game/flow/FeatureFlags.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<VibrationManager, engine::Behaviour> registration("VibrationManager");

// The first platform version with the haptics the presets are made for.
constexpr int kFirstSupportedApiLevel = 26;

}  // namespace

using engine::HapticPreset;

void VibrationManager::vibrateGuidePointImpact() { playWhenEnabled(HapticPreset::LightImpact); }
void VibrationManager::vibrateGuidePointBrushedImpact() { playWhenEnabled(HapticPreset::Selection); }
void VibrationManager::vibrateMediumImpact() { playWhenEnabled(HapticPreset::MediumImpact); }
void VibrationManager::vibrateSuccess() { playWhenEnabled(HapticPreset::Success); }
void VibrationManager::vibrateFailure() { playWhenEnabled(HapticPreset::Failure); }
void VibrationManager::handleEnemyDied() { playWhenEnabled(HapticPreset::MediumImpact); }
void VibrationManager::playLightHaptic() { playWhenEnabled(HapticPreset::LightImpact); }
void VibrationManager::playSelectionHaptic() { playWhenEnabled(HapticPreset::Selection); }

// An unsupported device makes this do nothing, without an error.
void VibrationManager::vibrate(HapticPreset type) {
  if (isHapticsSupported()) engine::Haptics::current().play(type);
}

bool VibrationManager::isVibrationEnabled() {
  // The instance may be null, which counts as vibration switched off.
  const FeatureFlags* flags = FeatureFlags::Instance.get();
  return Tessmo::Constants::hapticsEnabled && flags && flags->vibrationEnabled;
}

// Both conditions must hold: a device reporting advanced haptics on platform version 25 is still
// refused, and 26 is the first accepted.
bool VibrationManager::isHapticsSupported() {
  const engine::Haptics& haptics = engine::Haptics::current();
  return haptics.supportsAdvancedHaptics() && haptics.platformVersion() >= kFirstSupportedApiLevel;
}

// The device's capability is the library's to test for these.
void VibrationManager::playWhenEnabled(HapticPreset preset) {
  if (isVibrationEnabled()) engine::Haptics::current().play(preset);
}

}  // namespace vandoly
