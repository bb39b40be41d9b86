#pragma once
// The analytic two-bone solve under every limb of the biped: turn the upper
// bone and the middle bone so that the end lands on the target, the middle
// joint bending toward a given side. A target beyond the limb's length lays
// the limb straight, pointing at it; a target closer than the two lengths
// allow folds it as far as it goes. Lengths come from the current pose and
// are kept. Cost: a handful of transform reads and two rotation writes.
#include "engine/core/Transform.h"
#include "engine/math/Types.h"

namespace engine::ik {

// Where the middle joint sticks out of the line from upper to end: a unit
// vector across that line, or zero for a straight (or degenerate) limb.
Vec3 bendDirectionOf(const Vec3& upper, const Vec3& middle, const Vec3& end);

// `end` must be below `middle`, `middle` below `upper`. `bendDirection` (world,
// any length) picks the side the middle joint bends to; only its part across
// the upper-to-target line counts, and with none the limb keeps its current
// side. Returns false when the pose gives nothing to solve (a bone of zero
// length, a target on the upper joint); the bones are then untouched.
bool solveTwoBone(Transform& upper, Transform& middle, Transform& end, const Vec3& target,
                  const Vec3& bendDirection);

}  // namespace engine::ik
