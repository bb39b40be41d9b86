/*
 * Evaluates, splits and measures a single cubic segment given as two end points with two controls
 * between them. The functions keep no state, and the turning times from the derivative are meant
 * to be fed back into `evaluatePoint`.
 */
#include "game/path/CubicBezier.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace vandoly::CubicBezier {

Vec3 evaluatePoint(const Segment& s, float t) {
  const float u = 1.0f - t;
  return u * u * u * s[0] + 3.0f * u * u * t * s[1] + 3.0f * u * t * t * s[2] + t * t * t * s[3];
}

Vec3 evaluateDerivative(const Segment& s, float t) {
  const float u = 1.0f - t;
  return 3.0f * u * u * (s[1] - s[0]) + 6.0f * u * t * (s[2] - s[1]) + 3.0f * t * t * (s[3] - s[2]);
}

// Repeated interpolation (de Casteljau) gives both halves exactly, and they share `mid`, so the
// curve's shape does not change.
std::array<Segment, 2> split(const Segment& s, float t) {
  const Vec3 p01 = glm::mix(s[0], s[1], t);
  const Vec3 p12 = glm::mix(s[1], s[2], t);
  const Vec3 p23 = glm::mix(s[2], s[3], t);
  const Vec3 p012 = glm::mix(p01, p12, t);
  const Vec3 p123 = glm::mix(p12, p23, t);
  const Vec3 mid = glm::mix(p012, p123, t);
  return {Segment{s[0], p01, p012, mid}, Segment{mid, p123, p23, s[3]}};
}

std::vector<float> extremePointTimes(const Segment& s) {
  // The derivative of one axis is a t^2 + b t + c.
  const Vec3 a = 3.0f * (-s[0] + 3.0f * s[1] - 3.0f * s[2] + s[3]);
  const Vec3 b = 6.0f * (s[0] - 2.0f * s[1] + s[2]);
  const Vec3 c = 3.0f * (s[1] - s[0]);
  std::vector<float> times;
  const auto keep = [&](float t) {
    // Times outside 0..1 lie on the curve's extension, not on the segment.
    if (t >= 0.0f && t <= 1.0f) times.push_back(t);
  };
  for (int axis = 0; axis < 3; ++axis) {
    if (a[axis] == 0.0f) {
      // A linear derivative (symmetric controls) still has its turning point.
      if (b[axis] != 0.0f) keep(-c[axis] / b[axis]);
      continue;
    }
    const float discriminant = b[axis] * b[axis] - 4.0f * a[axis] * c[axis];
    if (discriminant < 0.0f) continue;
    if (discriminant == 0.0f) {
      keep(-b[axis] / (2.0f * a[axis]));
      continue;
    }
    const float root = std::sqrt(discriminant);
    keep((-b[axis] + root) / (2.0f * a[axis]));
    keep((-b[axis] - root) / (2.0f * a[axis]));
  }
  return times;
}

// Chord plus half the control net, a rough figure: a straight segment of length 3 gives 4.5.
float estimateLength(const Segment& s) {
  const float controlNet = glm::distance(s[0], s[1]) + glm::distance(s[1], s[2]) + glm::distance(s[2], s[3]);
  return glm::distance(s[0], s[3]) + controlNet / 2.0f;
}

}  // namespace vandoly::CubicBezier
