#pragma once
// A fluent colour utility over one shared colour, and colour comparisons.
//
//   engine::Color c = ColorUtils::set("#FF8000").a(0.5f).multiplyRgb(0.8f).get();
//
// Every chain starts with a static set() and overwrites the one shared
// colour, so finish a chain (get()) before another begins. Main thread only;
// not reentrant.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace vandoly {

class ColorUtils {
 public:
  static ColorUtils& set(const engine::Color& color);
  // "#RRGGBB", "#RRGGBBAA", "0xRRGGBB"...: every "0x" and "#" is removed,
  // then two hexadecimal digits per channel; alpha is 255 unless exactly
  // eight digits remain. Throws std::invalid_argument for fewer than six
  // digits or a character that is not one.
  static ColorUtils& set(std::string_view hex);

  ColorUtils& a(float value);
  ColorUtils& deltaRgb(float r, float g, float b);
  ColorUtils& multiplyRgb(float by);
  // Red, green and blue × 2^value; alpha becomes 1.
  ColorUtils& intensity(float value);
  float getSumRgb() const;
  float getHue() const;  // 0..1
  engine::Color get() const { return color_; }
  std::string toString() const;     // "[r,g,b,a]"
  std::string toStringRGB() const;  // "[R,G,B]", each channel × 255 truncated

  // 100 for equal hues down to 50 for opposite ones (hue wraps around).
  static float getSimilarityPercentage(const engine::Color& thisColor, const engine::Color& otherColor);
  // Similarity of 80 or more.
  static bool isAlike(const engine::Color& thisColor, const engine::Color& otherColor);
  // Red, green and blue each differ by less than 0.1; alpha is ignored.
  static bool equalRgb(const engine::Color& a, const engine::Color& b);
  // A colour of the list not alike `otherColor`: 50 random draws, then the
  // list in order, then its first element. Throws std::out_of_range for an
  // empty list.
  static engine::Color findRandomDifferentColor(const engine::Color& otherColor,
                                                const std::vector<engine::Color>& colors);

 private:
  static ColorUtils shared_;
  engine::Color color_;
};

}  // namespace vandoly
