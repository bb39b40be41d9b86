#pragma once
// The offsets of punches and shakes (TransformTweens.h, UiTweens.h) as
// functions of the eased fraction 0..1. Both start and end at zero.
#include <vector>

#include "engine/math/Types.h"

namespace engine {

class TweenShapes {
 public:
  // Swings towards `punch` and back, `vibrato` half-swings dying down
  // linearly; swings away from the punch reach `elasticity` times as far.
  static Vec3 punch(const Vec3& punch, float fraction, int vibrato, float elasticity);

  // The corner points of a shake: one per jump (vibrato per second of
  // duration, at least one), each on the far side of the last, turned by up
  // to `randomness` degrees, scaled per axis by strength (and fading out to
  // nothing with fadeOut), then zero. Drawn from a source seeded by the
  // settings, so the same settings give the same shake.
  static std::vector<Vec3> shakePoints(float duration, const Vec3& strength, int vibrato, float randomness,
                                       bool fadeOut);
  // The shake's offset at a fraction, straight between its points.
  static Vec3 shake(const std::vector<Vec3>& points, float fraction);
};

}  // namespace engine
