#pragma once
// A colour ramp over 0..1 built from up to eight colour keys and up to
// eight alpha keys, each list sorted by time. Colour and alpha are
// evaluated separately and combined.
//
//   Gradient g;
//   g.setKeys({{Color::red, 0.0f}, {Color::green, 1.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
//   Color c = g.evaluate(0.25f);
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
  Color color;  // alpha ignored
  float time = 0.0f;  // 0..1
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;  // 0..1
};

enum class GradientMode {
  Blend,  // linear between neighbouring keys
  Fixed,  // each key's value holds from the previous key up to its own time
};

class Gradient {
 public:
  static constexpr int kMaxKeys = 8;

  GradientMode mode = GradientMode::Blend;

  // White, fully opaque.
  Gradient();

  // Replaces both lists. Times are clamped to 0..1 and the keys sorted by
  // time (keys at the same time keep their order). More than kMaxKeys in a
  // list, or an empty list, throws std::invalid_argument naming the list.
  void setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

  // The colour at t (clamped to 0..1). Before the first key a list gives its
  // first value, after the last its last value.
  Color evaluate(float t) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
