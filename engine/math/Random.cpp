#include "engine/math/Random.h"

#include <cmath>

#include "engine/math/Vector.h"

namespace engine {

namespace {

constexpr double kTwoToThe32 = 4294967296.0;
constexpr double kTwoPi = 6.283185307179586;

}  // namespace

Random& Random::shared() {
  static Random source;
  return source;
}

float Random::value() { return static_cast<float>(generator_() / (kTwoToThe32 - 1.0)); }

double Random::unitExclusive() { return generator_() / kTwoToThe32; }

float Random::range(float min, float max) { return min + (max - min) * value(); }

// Rejection keeps every integer equally likely: draws from the top partial
// block of 2^32 would favour the low values.
int Random::range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const std::uint64_t count =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  const std::uint64_t limit = (std::uint64_t{1} << 32) - (std::uint64_t{1} << 32) % count;
  std::uint64_t draw = generator_();
  while (draw >= limit) draw = generator_();
  return static_cast<int>(min + static_cast<std::int64_t>(draw % count));
}

// Rejection from the enclosing square or cube. Each draw is its own
// statement: the order of evaluation of constructor arguments is not fixed,
// and the sequence must not depend on the compiler.
Vec2 Random::insideUnitCircle() {
  while (true) {
    Vec2 point;
    point.x = range(-1.0f, 1.0f);
    point.y = range(-1.0f, 1.0f);
    if (math::sqrMagnitude(point) <= 1.0f) return point;
  }
}

Vec3 Random::insideUnitSphere() {
  while (true) {
    Vec3 point;
    point.x = range(-1.0f, 1.0f);
    point.y = range(-1.0f, 1.0f);
    point.z = range(-1.0f, 1.0f);
    if (math::sqrMagnitude(point) <= 1.0f) return point;
  }
}

// Uniform height and uniform angle around it give a uniform sphere.
Vec3 Random::onUnitSphere() {
  const double z = 2.0 * unitExclusive() - 1.0;
  const double around = kTwoPi * unitExclusive();
  const double radius = std::sqrt(1.0 - z * z);
  return Vec3(static_cast<float>(radius * std::cos(around)),
              static_cast<float>(radius * std::sin(around)), static_cast<float>(z));
}

// Three uniform numbers to a uniform rotation (the subgroup algorithm).
Quat Random::rotation() {
  const double u1 = unitExclusive();
  const double u2 = kTwoPi * unitExclusive();
  const double u3 = kTwoPi * unitExclusive();
  const double a = std::sqrt(1.0 - u1);
  const double b = std::sqrt(u1);
  return Quat(static_cast<float>(b * std::cos(u3)), static_cast<float>(a * std::sin(u2)),
              static_cast<float>(a * std::cos(u2)), static_cast<float>(b * std::sin(u3)));
}

}  // namespace engine
