/*
 * Compares colours, converts them to and from bytes, blends them and maps between RGB and HSV. The
 * conversions work on the channel values as they are, with no gamma step. rgbToHsv and hsvToRgb
 * both divide the hue circle into six sectors, so a change to the sector order in one must be
 * matched in the other.
 */
#include "engine/math/Color.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"

namespace engine {

bool Color::operator==(const Color& o) const {
  return math::approximatelyEqual(toVec4(), o.toVec4());
}

float Color::grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

float Color::maxColorComponent() const { return std::fmax(r, std::fmax(g, b)); }

namespace {

std::uint8_t toByte(float channel) {
  // Clamping first keeps the rounded value within a byte. Rounding, not truncating, sends 0.5
  // (127.5) to 128 and lets fromBytes followed by toBytes restore the same bytes.
  return static_cast<std::uint8_t>(std::lround(math::clamp01(channel) * 255.0f));
}

}  // namespace

Color32 Color::toBytes() const { return {toByte(r), toByte(g), toByte(b), toByte(a)}; }

Color Color::fromBytes(const Color32& bytes) {
  return {bytes.r / 255.0f, bytes.g / 255.0f, bytes.b / 255.0f, bytes.a / 255.0f};
}

namespace math {

Color lerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

Color lerp(const Color& a, const Color& b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

void rgbToHsv(const Color& color, float& h, float& s, float& v) {
  const float high = color.maxColorComponent();
  const float low = std::fmin(color.r, std::fmin(color.g, color.b));
  const float range = high - low;
  v = high;
  // Black has no largest channel to divide by.
  s = high > 0.0f ? range / high : 0.0f;
  // Greys have no hue, and this return also guards the divisions by range below.
  if (range <= 0.0f) {
    h = 0.0f;
    return;
  }
  // Hue in sixths of the circle, measured from the largest channel.
  float sixths = 0.0f;
  if (high == color.r) {
    // Negative when blue exceeds green: (1, 0, 0.5) gives -0.5 sixths, which repeat turns into a
    // hue of about 0.917.
    sixths = (color.g - color.b) / range;
  } else if (high == color.g) {
    sixths = 2.0f + (color.b - color.r) / range;
  } else {
    sixths = 4.0f + (color.r - color.g) / range;
  }
  h = repeat(sixths / 6.0f, 1.0f);
  // A tiny negative hue can round up to exactly 1 when wrapped; 1 and 0 are the same red.
  if (h >= 1.0f) h = 0.0f;
}

Color hsvToRgb(float h, float s, float v) {
  // Converting a NaN sector to int would be undefined.
  if (!std::isfinite(h)) h = 0.0f;
  s = clamp01(s);
  // Brightness above 1 is lost here, so such a colour does not survive a round trip through HSV.
  v = clamp01(v);
  const float sixths = repeat(h, 1.0f) * 6.0f;
  // The remainder keeps the sector in 0..5 should the scaled hue round to 6.
  const int sector = static_cast<int>(std::floor(sixths)) % 6;
  const float within = sixths - std::floor(sixths);
  // p is the lowest channel, q falls across a sector and t rises. For h 0.5 with s and v at 1, the
  // sector is 3 and within is 0, so p is 0, q is 1 and the result is cyan.
  const float p = v * (1.0f - s);
  const float q = v * (1.0f - s * within);
  const float t = v * (1.0f - s * (1.0f - within));
  switch (sector) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
  }
}

}  // namespace math

}  // namespace engine
