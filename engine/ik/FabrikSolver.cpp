/*
 * Solves a chain on plain points first, then turns the bones to match. When the target is within
 * the summed lengths, solveFabrik alternates a backward pass from the target with a forward pass
 * from the base.
 */
#include "engine/ik/FabrikSolver.h"

#include <algorithm>

#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

namespace engine::ik {
namespace {

// The point `length` from `anchor` on the way to `toward`; the anchor itself
// when the two coincide (the segment has no direction to keep).
Vec3 placeAlong(const Vec3& anchor, const Vec3& toward, float length) {
  const Vec3 direction = math::normalized(toward - anchor);
  return anchor + direction * length;
}

// Pins the tip to the target and pulls the rest after it; with four points it visits 2, 1, 0. This
// drags the base off its place, and forwardPass puts it back.
void backwardPass(std::span<Vec3> points, std::span<const float> lengths, const Vec3& target) {
  const size_t tip = points.size() - 1;
  points[tip] = target;
  for (size_t i = tip; i-- > 0;) points[i] = placeAlong(points[i + 1], points[i], lengths[i]);
}

void forwardPass(std::span<Vec3> points, std::span<const float> lengths, const Vec3& base) {
  points[0] = base;
  for (size_t i = 1; i < points.size(); ++i) points[i] = placeAlong(points[i - 1], points[i], lengths[i - 1]);
}

}  // namespace

void segmentLengths(std::span<const Vec3> points, std::vector<float>& out) {
  out.clear();
  for (size_t i = 1; i < points.size(); ++i) out.push_back(math::distance(points[i - 1], points[i]));
}

std::vector<float> segmentLengths(std::span<const Vec3> points) {
  std::vector<float> out;
  segmentLengths(points, out);
  return out;
}

FabrikResult solveFabrik(std::span<Vec3> points, std::span<const float> lengths, const Vec3& target,
                         int iterations, float tolerance) {
  FabrikResult result;
  if (points.size() < 2) return result;
  const Vec3 base = points[0];
  float total = 0.0f;
  for (float l : lengths) total += l;

  // With lengths 1 and 1 and a target 3 away, the points land 1 and 2 along the line and
  // tipDistance is 1.
  if (math::distance(base, target) > total) {
    const Vec3 direction = math::normalized(target - base);
    for (size_t i = 1; i < points.size(); ++i) points[i] = points[i - 1] + direction * lengths[i - 1];
    result.reachable = false;
    result.tipDistance = math::distance(points.back(), target);
    return result;
  }

  const int passes = std::max(1, iterations);
  // The forward pass can move the tip off the target again, so the distance is measured anew
  // before each round.
  while (result.iterations < passes && math::distance(points.back(), target) > tolerance) {
    backwardPass(points, lengths, target);
    forwardPass(points, lengths, base);
    ++result.iterations;
  }
  result.tipDistance = math::distance(points.back(), target);
  return result;
}

void aimChain(std::span<Transform* const> bones, std::span<const Vec3> points) {
  if (bones.size() < 2) return;
  Transform* end = bones.back();
  // The last bone is only the end, so n points fit the n - 1 bones that turn. Its position is read
  // through a callback because turning the bones above moves it.
  aimChain(bones.first(bones.size() - 1), points, [end] { return end->position(); });
}

}  // namespace engine::ik
