/*
 * Turns both kinds of request into a HapticPulse and hands it to one function that marks it played
 * or not, logs it and keeps it.
 */
#include "engine/services/HapticsRecorder.h"

#include <cmath>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/services/Application.h"

namespace engine {
namespace {

// Gives 1 for 1.7, 0 for -0.2 and 0 for NaN.
float unitRange(float v) { return std::isnan(v) ? 0.0f : std::fmin(std::fmax(v, 0.0f), 1.0f); }

}  // namespace

void HapticsRecorder::play(HapticPreset preset) {
  HapticPulse pulse;
  pulse.preset = preset;
  record(pulse);
}

void HapticsRecorder::playEmphasis(float amplitude, float frequency) {
  HapticPulse pulse;
  pulse.emphasis = true;
  pulse.amplitude = unitRange(amplitude);
  pulse.frequency = unitRange(frequency);
  record(pulse);
}

int HapticsRecorder::platformVersion() const { return Application::platformApiLevel(); }

void HapticsRecorder::record(HapticPulse pulse) {
  // Fixed at the moment of the pulse, so changing the setting later leaves earlier records as they
  // were. Unplayed pulses are kept too.
  pulse.played = supportsAdvancedHaptics();
  std::ostringstream line;
  line << "Haptics: ";
  if (pulse.emphasis) line << "emphasis amplitude " << pulse.amplitude << " frequency " << pulse.frequency;
  else line << "preset " << enumName(pulse.preset);
  if (!pulse.played) line << " (not played: no advanced haptics on this device)";
  Log::info(line.str());
  pulses_.push_back(pulse);
}

}  // namespace engine
