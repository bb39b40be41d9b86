#pragma once
// Linear RGBA colour with float channels, nominally 0..1 (values outside
// are kept: they matter for brightness above 1 and for arithmetic).
#include "engine/math/Color32.h"
#include "engine/math/Types.h"

namespace engine {

struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  constexpr Color() = default;
  constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

  static const Color white;
  static const Color black;
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color clear;  // black with alpha 0

  // Every channel, alpha included.
  Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  Color& operator+=(const Color& o) { return *this = *this + o; }
  Color& operator-=(const Color& o) { return *this = *this - o; }
  Color& operator*=(const Color& o) { return *this = *this * o; }
  Color& operator*=(float s) { return *this = *this * s; }

  // All four channels the same within a negligible difference (squared
  // distance below 1e-10, as for vectors).
  bool operator==(const Color& o) const;

  // Perceived brightness (0.299 r + 0.587 g + 0.114 b).
  float grayscale() const;
  // The largest of r, g and b.
  float maxColorComponent() const;
  Color withAlpha(float alpha) const { return {r, g, b, alpha}; }

  Vec4 toVec4() const { return {r, g, b, a}; }
  static Color fromVec4(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
  // Channels clamped to 0..1 and rounded to 0..255.
  Color32 toBytes() const;
  static Color fromBytes(const Color32& bytes);
};

inline Color operator*(float s, const Color& c) { return c * s; }

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

namespace math {

// Per channel, alpha included; lerp clamps t to 0..1.
Color lerp(const Color& a, const Color& b, float t);
Color lerpUnclamped(const Color& a, const Color& b, float t);

// Hue, saturation and value, each 0..1 (hue 0 = red, 1/3 = green, 2/3 =
// blue). A grey has hue 0 and saturation 0. Alpha plays no part.
void rgbToHsv(const Color& color, float& h, float& s, float& v);
// Hue wraps (1.25 is 0.25; not finite counts as 0); s and v are clamped to
// 0..1; alpha is 1.
Color hsvToRgb(float h, float s, float v);

}  // namespace math

}  // namespace engine
