/*
 * Supplies integer draws and tosses from one lazily built generator, while float ranges go to the
 * engine's shared source, so reseeding one leaves the other alone. The pair and range overloads
 * unpack their bounds and forward to the two scalar getRange forms. It also holds CollectionUtils'
 * own generator and its decimal trimming.
 */
#include "game/common/RandomUtils.h"

#include <chrono>

#include "game/common/CollectionUtils.h"

namespace vandoly {
namespace {

std::uint32_t clockSeed() {
  return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

engine::Random& RandomUtils::generator() {
  static engine::Random random(clockSeed());
  return random;
}

int RandomUtils::getRange(int fromInclusive, int toExclusive) { return generator().range(fromInclusive, toExclusive); }
int RandomUtils::getRange(const IntVec2& range) { return getRange(range.x, range.y); }
float RandomUtils::getRange(float fromInclusive, float toExclusive) {
  return engine::Random::shared().range(fromInclusive, toExclusive);
}
float RandomUtils::getRange(const engine::Vec2& range) { return getRange(range.x, range.y); }
float RandomUtils::getRandom(const RangedFloat& range) { return getRange(range.minValue, range.maxValue); }
// The draw covers 0 to sides - 1 and 0 wins, so one side always succeeds.
bool RandomUtils::dieToss(int sides) { return getRange(0, sides) == 0; }
bool RandomUtils::coinToss() { return getRange(0, 2) == 0; }

engine::Random& CollectionUtils::generator() {
  // The xor keeps this seed apart from RandomUtils' even when both read the same clock tick.
  static engine::Random random(clockSeed() ^ 0x9e3779b9u);
  return random;
}

std::string CollectionUtils::NormalizeDecimal(std::string_view decimalText) {
  std::string text(decimalText);
  size_t dot = text.find('.');
  if (dot == std::string::npos) return text;
  // "2.500" becomes "2.5"; for "3.00" the search stops at the point, which is dropped too, giving
  // "3". Text without a point has already returned, so "100" keeps its zeros.
  size_t last = text.find_last_not_of('0');
  if (last == dot) --last;
  text.erase(last + 1);
  return text;
}

}  // namespace vandoly
