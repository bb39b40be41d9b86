#pragma once
// Random ranges and tosses. Integer draws use a generator of RandomUtils' own
// (seeded from the clock at first use; tests reseed it); float draws use the
// shared random source.
#include "engine/math/Random.h"
#include "engine/math/Types.h"
#include "game/common/IntVec2.h"
#include "game/common/RangedFloat.h"

namespace vandoly::RandomUtils {

engine::Random& generator();

// Uniform in [fromInclusive, toExclusive).
int getRange(int fromInclusive, int toExclusive);
int getRange(const IntVec2& range);
float getRange(float fromInclusive, float toExclusive);
float getRange(const engine::Vec2& range);
float getRandom(const RangedFloat& range);
// True with probability 1/sides.
bool dieToss(int sides);
bool coinToss();

}  // namespace vandoly::RandomUtils
