#pragma once
// The live tuning of the drag haptics, process-wide. Normal play never loads
// a preset, so the scales stay 0 (silent drag pulses) until a tester selects
// one (HapticStorage).
namespace vandoly {

struct HapticsConstants {
  inline static float hapticFeedbackScale = 1.0f;  // not read
  // Multiply the amplitude and the frequency of every drag pulse.
  inline static float hapticIntensityScale = 0.0f;
  inline static float hapticSharpnessScale = 0.0f;
  // Multiply the speed-dependent parts of amplitude and frequency.
  inline static float hapticIntensityRangeScale = 0.0f;
  inline static float hapticSharpnessRangeScale = 0.0f;
  // Kept for progress-based haptics, which pulse nothing.
  inline static float hapticProgressChangeDelta = 0.0f;
  inline static float hapticMaxProgressBacklog = -1.0f;
};

}  // namespace vandoly
