#pragma once
// Process-wide switches and scales of the touch and haptics layer.
namespace vandoly::Tessmo {

struct Constants {
  // The player's haptics switch, flipped by the settings screen. Never
  // stored: every run starts with haptics on.
  inline static bool hapticsEnabled = true;
  // World units per screen pixel of touch movement; the drag haptics scale
  // finger movement by the same factor.
  static constexpr float touchScale = 0.01f;
};

}  // namespace vandoly::Tessmo
