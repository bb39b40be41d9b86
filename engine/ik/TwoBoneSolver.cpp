#include "engine/ik/TwoBoneSolver.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace engine::ik {
namespace {

constexpr float kMinLength = 1e-5f;

// A unit vector across `axis`, from `preferred` when it has a part across it.
Vec3 acrossAxis(const Vec3& axis, const Vec3& preferred, const Vec3& fallback) {
  Vec3 across = math::normalized(math::projectOnPlane(preferred, axis));
  if (across != Vec3(0.0f)) return across;
  across = math::normalized(math::projectOnPlane(fallback, axis));
  if (across != Vec3(0.0f)) return across;
  across = math::normalized(math::cross(axis, kRight));
  return across != Vec3(0.0f) ? across : math::normalized(math::cross(axis, kUp));
}

// Turns `bone` so that the world point `from` (carried by it) moves onto `to`.
void turnOnto(Transform& bone, const Vec3& from, const Vec3& to) {
  const Vec3 pivot = bone.position();
  bone.setRotation(math::fromToRotation(from - pivot, to - pivot) * bone.rotation());
}

}  // namespace

Vec3 bendDirectionOf(const Vec3& upper, const Vec3& middle, const Vec3& end) {
  return math::normalized(math::projectOnPlane(middle - upper, end - upper));
}

bool solveTwoBone(Transform& upper, Transform& middle, Transform& end, const Vec3& target,
                  const Vec3& bendDirection) {
  const Vec3 root = upper.position();
  const Vec3 mid = middle.position();
  const float upperLength = math::distance(root, mid);
  const float lowerLength = math::distance(mid, end.position());
  const float targetDistance = math::distance(root, target);
  if (upperLength < kMinLength || lowerLength < kMinLength || targetDistance < kMinLength) return false;

  // Law of cosines at the upper joint, the reach clamped to what the two
  // bones can span.
  const float reach = std::clamp(targetDistance, std::fabs(upperLength - lowerLength) + kMinLength,
                                 upperLength + lowerLength);
  const float cosine = std::clamp(
      (upperLength * upperLength + reach * reach - lowerLength * lowerLength) / (2.0f * upperLength * reach),
      -1.0f, 1.0f);
  const float sine = std::sqrt(std::max(0.0f, 1.0f - cosine * cosine));

  const Vec3 axis = (target - root) / targetDistance;
  const Vec3 side = acrossAxis(axis, bendDirection, mid - root);
  const Vec3 newMid = root + axis * (upperLength * cosine) + side * (upperLength * sine);
  const Vec3 newEnd = root + axis * reach;

  turnOnto(upper, mid, newMid);
  turnOnto(middle, end.position(), newEnd);
  return true;
}

}  // namespace engine::ik
