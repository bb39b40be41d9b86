#pragma once
// Cubic Bezier maths on one segment (p0 anchor, p1 and p2 controls, p3 anchor),
// with t in 0..1 along the segment. Values beyond 0..1 extrapolate the cubic.
#include <array>
#include <vector>

#include "engine/math/Types.h"

namespace vandoly::CubicBezier {

using engine::Vec3;
using Segment = std::array<Vec3, 4>;

Vec3 evaluatePoint(const Segment& s, float t);
// First derivative (the unnormalised tangent).
Vec3 evaluateDerivative(const Segment& s, float t);

// The two cubic halves of `s` split at t: [0..t] and [t..1].
std::array<Segment, 2> split(const Segment& s, float t);

// Times in [0, 1] (both ends included) where some axis of the curve has a
// zero derivative, a double root counted once.
std::vector<float> extremePointTimes(const Segment& s);

// Cheap length estimate: chord plus half the control polygon.
float estimateLength(const Segment& s);

}  // namespace vandoly::CubicBezier
