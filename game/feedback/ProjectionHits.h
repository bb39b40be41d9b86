#pragma once
// The extreme projected hits of a set of points along one view axis, in the
// rig's camera-aligned space (world units on the projection plane).
namespace vandoly {

struct ProjectionHits {
  float Max = 0.0f;
  float Min = 0.0f;

  ProjectionHits() = default;
  ProjectionHits(float max, float min) : Max(max), Min(min) {}

  // A widened copy; this record stays as it is.
  ProjectionHits AddPadding(float paddingToMax, float paddingToMin) const {
    return {Max + paddingToMax, Min - paddingToMin};
  }
};

}  // namespace vandoly
