#pragma once
// The haptics library: named presets and a free emphasis pulse. The game
// reaches it as `Haptics::current()`; on this machine that is the
// HapticsRecorder of the running World, which records every pulse
// (HapticsRecorder.h).
//
//   auto& haptics = engine::Haptics::current();
//   if (haptics.supportsAdvancedHaptics() && haptics.platformVersion() > 25)
//     haptics.play(engine::HapticPreset::Success);
//   haptics.playEmphasis(0.4f, 0.7f);
//
// The library itself plays nothing on a device without advanced haptics; it
// does not know the player's haptics switches (the game asks them first).
#include <array>
#include <utility>

#include "engine/core/FieldCodec.h"

namespace engine {

enum class HapticPreset { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact };

// Content names the preset by these names ("LightImpact") or by its number.
template <>
struct EnumNames<HapticPreset> {
  static constexpr std::array<std::pair<const char*, HapticPreset>, 9> names{{
      {"Selection", HapticPreset::Selection},
      {"Success", HapticPreset::Success},
      {"Warning", HapticPreset::Warning},
      {"Failure", HapticPreset::Failure},
      {"LightImpact", HapticPreset::LightImpact},
      {"MediumImpact", HapticPreset::MediumImpact},
      {"HeavyImpact", HapticPreset::HeavyImpact},
      {"RigidImpact", HapticPreset::RigidImpact},
      {"SoftImpact", HapticPreset::SoftImpact},
  }};
};

class Haptics {
 public:
  virtual ~Haptics() = default;

  // The service of the running World; throws std::logic_error when no World runs.
  static Haptics& current();

  // One pulse of a preset.
  virtual void play(HapticPreset preset) = 0;
  // One short pulse; amplitude and frequency 0 to 1 (clamped; 0 is silent).
  virtual void playEmphasis(float amplitude, float frequency) = 0;

  // The device meets the library's advanced requirements.
  virtual bool supportsAdvancedHaptics() const = 0;
  // The platform version the library reads: on a phone, its OS API level.
  virtual int platformVersion() const = 0;
};

}  // namespace engine
