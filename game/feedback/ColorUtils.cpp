/*
 * Edits one shared colour through chained calls and compares colours by hue. Both set overloads
 * end in writing shared_ and return it, and the modifiers change it in place and return the same
 * object. The static comparisons work on their arguments alone and can be called in the middle of
 * a chain.
 */
#include "game/feedback/ColorUtils.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/math/Random.h"

namespace vandoly {
namespace {

// In hue terms 80 means at most 0.2 of the circle apart: red and yellow (0.167 apart, 83) are
// alike, red and green (0.333 apart, 67) are not.
constexpr float kAlikeSimilarity = 80.0f;
constexpr int kRandomDraws = 50;

// The shortest text that reads back as the same float ("0.5", "1").
std::string formatFloat(float value) {
  char buffer[32];
  // to_chars writes no terminating zero, so the end pointer gives the length; the shortest form of
  // a float fits easily in 32 characters.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

// Only a lower-case "0x" is removed: "0XFF8000" keeps its X, and hexByte then rejects it.
std::string withoutPrefixes(std::string_view text) {
  std::string out(text);
  for (const std::string_view prefix : {std::string_view("0x"), std::string_view("#")})
    for (size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at)) out.erase(at, prefix.size());
  return out;
}

float hexByte(const std::string& digits, size_t at, std::string_view original) {
  unsigned value = 0;  // unsigned: a sign is not a digit
  const char* first = digits.data() + at;
  const auto result = std::from_chars(first, first + 2, value, 16);
  // from_chars stops at the first character that is no digit, so "4G" reads as 4 without an error;
  // the end pointer shows that only one character was used.
  if (result.ec != std::errc() || result.ptr != first + 2)
    throw std::invalid_argument("ColorUtils.set: \"" + std::string(original) + "\" is not a hexadecimal colour");
  return static_cast<float>(value) / 255.0f;
}

float hueOf(const engine::Color& color) {
  float h = 0.0f, s = 0.0f, v = 0.0f;
  engine::math::rgbToHsv(color, h, s, v);
  return h;
}

}  // namespace

ColorUtils ColorUtils::shared_;

ColorUtils& ColorUtils::set(const engine::Color& color) {
  shared_.color_ = color;
  return shared_;
}

ColorUtils& ColorUtils::set(std::string_view hex) {
  const std::string digits = withoutPrefixes(hex);
  // Guarantees that the three pairs read at 0, 2 and 4 lie inside the text, as hexByte does not
  // check the length.
  if (digits.size() < 6)
    throw std::invalid_argument("ColorUtils.set: \"" + std::string(hex) + "\" has fewer than six hexadecimal digits");
  // With seven digits, or more than eight, the extra ones are ignored: "#FF8000F" is opaque
  // FF8000.
  const float alpha = digits.size() == 8 ? hexByte(digits, 6, hex) : 1.0f;
  return set(engine::Color(hexByte(digits, 0, hex), hexByte(digits, 2, hex), hexByte(digits, 4, hex), alpha));
}

ColorUtils& ColorUtils::a(float value) {
  color_.a = value;
  return *this;
}

// Nothing is clamped here or in multiplyRgb, so channels can leave 0..1.
ColorUtils& ColorUtils::deltaRgb(float r, float g, float b) {
  color_.r += r;
  color_.g += g;
  color_.b += b;
  return *this;
}

ColorUtils& ColorUtils::multiplyRgb(float by) {
  color_.r *= by;
  color_.g *= by;
  color_.b *= by;
  return *this;
}

// A value of 1 doubles the channels and -1 halves them. An alpha set earlier in the chain is lost,
// so a() belongs after this call.
ColorUtils& ColorUtils::intensity(float value) {
  multiplyRgb(std::pow(2.0f, value));
  color_.a = 1.0f;
  return *this;
}

float ColorUtils::getSumRgb() const { return color_.r + color_.g + color_.b; }

float ColorUtils::getHue() const { return hueOf(color_); }

std::string ColorUtils::toString() const {
  return "[" + formatFloat(color_.r) + "," + formatFloat(color_.g) + "," + formatFloat(color_.b) + "," +
         formatFloat(color_.a) + "]";
}

std::string ColorUtils::toStringRGB() const {
  // 0.5 becomes 127, as the cast drops the fraction of 127.5.
  auto channel = [](float c) { return std::to_string(static_cast<int>(c * 255.0f)); };
  return "[" + channel(color_.r) + "," + channel(color_.g) + "," + channel(color_.b) + "]";
}

float ColorUtils::getSimilarityPercentage(const engine::Color& thisColor, const engine::Color& otherColor) {
  float d = std::fabs(hueOf(thisColor) - hueOf(otherColor));
  // Takes the shorter way round the circle: hues 0.95 and 0.05 differ by 0.9, which becomes 0.1
  // and a similarity of 90.
  if (d > 0.5f) d = 1.0f - d;
  return (1.0f - d) * 100.0f;
}

bool ColorUtils::isAlike(const engine::Color& thisColor, const engine::Color& otherColor) {
  return getSimilarityPercentage(thisColor, otherColor) >= kAlikeSimilarity;
}

bool ColorUtils::equalRgb(const engine::Color& a, const engine::Color& b) {
  return std::fabs(a.r - b.r) < 0.1f && std::fabs(a.g - b.g) < 0.1f && std::fabs(a.b - b.b) < 0.1f;
}

engine::Color ColorUtils::findRandomDifferentColor(const engine::Color& otherColor,
                                                   const std::vector<engine::Color>& colors) {
  if (colors.empty()) throw std::out_of_range("ColorUtils.findRandomDifferentColor: the list of colours is empty");
  // The draws are limited because a list of nothing but alike colours would never end them.
  for (int draw = 0; draw < kRandomDraws; ++draw) {
    const engine::Color& c = colors[engine::Random::shared().range(0, static_cast<int>(colors.size()))];
    const float similarity = getSimilarityPercentage(c, otherColor);
    engine::Log::info("Similarity: " + formatFloat(similarity));
    if (similarity < kAlikeSimilarity) return c;
  }
  engine::Log::info("Falling back to iterating");
  // Finds a fitting colour that the draws happened to miss; the first element is returned only
  // when the whole list is alike.
  for (const engine::Color& c : colors)
    if (!isAlike(c, otherColor)) return c;
  return colors.front();
}

}  // namespace vandoly
