#pragma once
// The haptics library on this machine: every pulse asked for is recorded and
// logged ("Haptics: " + the pulse), with whether the device would have played
// it. Capability is a setting; the platform version is the application's
// (Application::platformApiLevel, 30 unless set).
//
//   auto& haptics = engine::HapticsRecorder::of(world);
//   haptics.settings.advancedHaptics = false;      // an older phone
//   ...
//   EXPECT_EQ(haptics.pulses().back().preset, engine::HapticPreset::Success);
#include <vector>

#include "engine/runtime/World.h"
#include "engine/services/Haptics.h"

namespace engine {

struct HapticPulse {
  // A preset pulse, or an emphasis pulse with its amplitude and frequency.
  bool emphasis = false;
  HapticPreset preset = HapticPreset::Selection;
  float amplitude = 0.0f;
  float frequency = 0.0f;
  // False when the device cannot play it.
  bool played = true;
  bool operator==(const HapticPulse&) const = default;
};

class HapticsRecorder : public Haptics, public WorldSystem {
 public:
  struct Settings {
    bool advancedHaptics = true;
  };

  explicit HapticsRecorder(World&) {}
  static HapticsRecorder& of(World& world) { return world.system<HapticsRecorder>(); }

  Settings settings;

  void play(HapticPreset preset) override;
  void playEmphasis(float amplitude, float frequency) override;
  bool supportsAdvancedHaptics() const override { return settings.advancedHaptics; }
  int platformVersion() const override;

  const std::vector<HapticPulse>& pulses() const { return pulses_; }
  void clearPulses() { pulses_.clear(); }

 private:
  void record(HapticPulse pulse);

  std::vector<HapticPulse> pulses_;
};

}  // namespace engine
