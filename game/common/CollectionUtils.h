#pragma once
// Random picks from lists, with a generator of their own (separate from
// RandomUtils), and decimal tidying.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Random.h"

namespace vandoly::CollectionUtils {

// Created at first use, seeded from the clock; tests reseed it.
engine::Random& generator();

// A uniform element; the list must hold at least one.
template <typename T>
const T& random(const std::vector<T>& list) {
  return list[static_cast<size_t>(generator().range(0, static_cast<int>(list.size())))];
}

// The same decimal number without trailing fractional zeros ("2.500" ->
// "2.5", "3.000" -> "3"). Decimals are carried as text: nothing in the game
// does arithmetic on them.
std::string NormalizeDecimal(std::string_view decimalText);

}  // namespace vandoly::CollectionUtils
