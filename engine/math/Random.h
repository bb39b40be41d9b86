#pragma once
// A seedable source of random numbers. The same seed gives the same
// sequence on every run and platform (the draws use only the generator's
// raw 32-bit output, never the library's distributions, whose algorithms
// differ between standard libraries).
//
// Random::shared() is the process-wide source that game code draws from;
// tests and the game reseed it with shared().seed(n). Not safe to use from
// several threads at once: draw on the frame loop's thread.
#include <cstdint>
#include <random>

#include "engine/math/Types.h"

namespace engine {

class Random {
 public:
  static constexpr std::uint32_t kDefaultSeed = 5489u;

  explicit Random(std::uint32_t seed = kDefaultSeed) : generator_(seed) {}

  static Random& shared();

  // Restarts the sequence.
  void seed(std::uint32_t seed) { generator_.seed(seed); }

  // Uniform in [0, 1], both ends included.
  float value();
  // Uniform between min and max, both included (either order).
  float range(float min, float max);
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  int range(int min, int maxExclusive);
  // Uniform inside the unit disc / ball, on the unit sphere.
  Vec2 insideUnitCircle();
  Vec3 insideUnitSphere();
  Vec3 onUnitSphere();
  // Uniform over all rotations.
  Quat rotation();

 private:
  // Uniform in [0, 1).
  double unitExclusive();

  std::mt19937 generator_;
};

}  // namespace engine
