#pragma once
// Forward-and-backward reaching on a chain of points: the pure maths under the
// FABRIK chain component and the biped's spine. Positions are world space;
// the base (first point) never moves; segment lengths are kept.
//
//   std::vector<Vec3> points = ...;            // base first, tip last
//   std::vector<float> lengths = ik::segmentLengths(points);
//   ik::solveFabrik(points, lengths, target, 10, 0.001f);
//   ik::aimChain(bones, points);               // turn the bones onto the points
//
// Cost: O(points x iterations); no allocation.
#include <span>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/math/Types.h"

namespace engine::ik {

// |points[i+1] - points[i]| for each segment.
std::vector<float> segmentLengths(std::span<const Vec3> points);
void segmentLengths(std::span<const Vec3> points, std::vector<float>& out);

struct FabrikResult {
  int iterations = 0;       // passes run (0 when out of reach or already there)
  float tipDistance = 0.0f; // tip to target after the solve, world units
  bool reachable = true;    // false: the chain was laid straight toward the target
};

// Moves points[1..] so the tip comes within `tolerance` of `target`, running
// at most `iterations` passes (at least 1). A target farther than the chain's
// length lays the chain straight toward it. lengths.size() == points.size() - 1.
FabrikResult solveFabrik(std::span<Vec3> points, std::span<const float> lengths, const Vec3& target,
                         int iterations, float tolerance);

// Turns each bone, base first, so that what it carries lands on the next
// point: bones[i] aims bones[i + 1] at points[i + 1], and the last bone aims
// the world point `carriedEnd()` returns (something it carries: a child bone,
// the middle of two shoulders) at points[bones.size()]. Each bone must be
// below the one before it. points.size() == bones.size() + 1.
template <typename CarriedEnd>
void aimChain(std::span<Transform* const> bones, std::span<const Vec3> points, CarriedEnd carriedEnd) {
  for (size_t i = 0; i < bones.size(); ++i) {
    const Vec3 pivot = bones[i]->position();
    const Vec3 carried = i + 1 < bones.size() ? bones[i + 1]->position() : carriedEnd();
    bones[i]->setRotation(math::fromToRotation(carried - pivot, points[i + 1] - pivot) * bones[i]->rotation());
  }
}

// The same for a chain whose last bone is the end itself: every bone but the
// last aims the next one at its point. points.size() == bones.size().
void aimChain(std::span<Transform* const> bones, std::span<const Vec3> points);

}  // namespace engine::ik
