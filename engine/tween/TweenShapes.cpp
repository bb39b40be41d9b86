/*
 * Computes punch and shake offsets from an eased fraction, without state of its own. A shake is
 * made once by shakePoints() as a list of corners and then sampled by shake(), which supplies the
 * zero starting point that the list leaves out.
 */
#include "engine/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace engine {
namespace {

// Mixes the raw bits of each setting in a fixed order, so equal settings give equal seeds.
std::uint32_t seedOf(float duration, const Vec3& strength, int vibrato, float randomness) {
  const float parts[] = {duration, strength.x, strength.y, strength.z, static_cast<float>(vibrato), randomness};
  std::uint32_t h = 2166136261u;
  for (float f : parts) {
    std::uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    h = (h ^ bits) * 16777619u;
  }
  return h;
}

}  // namespace

// With vibrato 2 and elasticity 0.5, fraction 0.25 gives 1 * 0.75 = 0.75 of the punch, and
// fraction 0.75 gives -0.5 * 0.25 = -0.125 of it.
Vec3 TweenShapes::punch(const Vec3& punch, float fraction, int vibrato, float elasticity) {
  const float f = math::clamp01(fraction);
  float swing = std::sin(math::kPi * static_cast<float>(std::max(1, vibrato)) * f);
  if (swing < 0.0f) swing *= math::clamp01(elasticity);
  return punch * (swing * (1.0f - f));
}

std::vector<Vec3> TweenShapes::shakePoints(float duration, const Vec3& strength, int vibrato, float randomness,
                                           bool fadeOut) {
  Random random(seedOf(duration, strength, vibrato, randomness));
  // Vibrato 10 over 0.5 seconds gives 5 jumps, hence 6 points with the closing zero.
  const int jumps = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  std::vector<Vec3> points;
  points.reserve(static_cast<size_t>(jumps) + 1);
  Vec3 direction = random.onUnitSphere();
  for (int k = 0; k < jumps; ++k) {
    if (k > 0) {
      // The far side of the last jump, turned a little about a random axis.
      const float turn = random.range(-randomness, randomness);
      direction = math::normalized(math::angleAxis(turn, random.onUnitSphere()) * -direction);
    }
    // With 4 jumps the fades are 1, 0.75, 0.5 and 0.25.
    const float fade = fadeOut ? 1.0f - static_cast<float>(k) / static_cast<float>(jumps) : 1.0f;
    points.push_back(direction * strength * fade);
  }
  points.push_back(Vec3(0.0f));
  return points;
}

Vec3 TweenShapes::shake(const std::vector<Vec3>& points, float fraction) {
  if (points.empty()) return Vec3(0.0f);
  // Start at zero, then through every point, ending on the last (zero).
  const float f = math::clamp01(fraction) * static_cast<float>(points.size());
  // At fraction 1, f equals the point count, so the cap keeps the index in range and the blend
  // lands on the last point. With 6 points, fraction 0.25 gives f = 1.5: halfway from point 0 to
  // point 1.
  const int segment = std::min(static_cast<int>(f), static_cast<int>(points.size()) - 1);
  const Vec3 from = segment == 0 ? Vec3(0.0f) : points[static_cast<size_t>(segment - 1)];
  return math::lerpUnclamped(from, points[static_cast<size_t>(segment)], f - static_cast<float>(segment));
}

}  // namespace engine
