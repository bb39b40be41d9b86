/*
 * Measures root movement between two normalised times by sampling the root curves at both ends and
 * expressing the difference in the starting frame. Spans that cross loop ends are split into
 * pieces and chained with then(), and backward spans are computed forward and inverted.
 */
#include "engine/animation/RootMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/KeySampler.h"

namespace engine {
namespace {

constexpr int kMaxLoopsCounted = 64;

Vec3 rootPositionAt(const AnimationClip& clip, float time) {
  return clip.rootMotion.position.empty() ? Vec3(0.0f) : sampleKeys(clip.rootMotion.position, time);
}
Quat rootRotationAt(const AnimationClip& clip, float time) {
  return clip.rootMotion.rotation.empty() ? identityRotation() : sampleKeys(clip.rootMotion.rotation, time);
}

// From clip time a to clip time b (seconds, a <= b, both inside the clip).
RootMotionDelta between(const AnimationClip& clip, float a, float b) {
  const Quat start = rootRotationAt(clip, a);
  const Quat startInverse = math::inverse(start);
  RootMotionDelta d;
  // Undoing the start rotation turns the clip-space offset into a move relative to where the
  // character faced at `a`.
  d.position = startInverse * (rootPositionAt(clip, b) - rootPositionAt(clip, a));
  d.rotation = math::normalize(startInverse * rootRotationAt(clip, b));
  return d;
}

RootMotionDelta forward(const AnimationClip& clip, float from, float to, bool looping) {
  const float length = clip.length;
  if (!looping || length <= 0.0f) {
    const float a = std::clamp(from, 0.0f, 1.0f) * length;
    const float b = std::clamp(to, 0.0f, 1.0f) * length;
    return between(clip, a, b);
  }
  // From 0.75 to 2.25 the loops are 0 and 2: the last quarter of one, one whole loop, then the
  // first quarter of another.
  const float fromLoop = std::floor(from);
  const float toLoop = std::floor(to);
  const float a = (from - fromLoop) * length;
  const float b = (to - toLoop) * length;
  if (fromLoop == toLoop) return between(clip, a, b);
  RootMotionDelta d = between(clip, a, length);
  const RootMotionDelta whole = between(clip, 0.0f, length);
  // The cap covers the whole loops in the middle; the partial ends are still added. Taking the
  // minimum before the cast keeps a huge span from overflowing the int.
  const int fullLoops = static_cast<int>(std::min<float>(toLoop - fromLoop - 1.0f, kMaxLoopsCounted));
  for (int i = 0; i < fullLoops; ++i) d = d.then(whole);
  return d.then(between(clip, 0.0f, b));
}

}  // namespace

RootMotionDelta RootMotionDelta::then(const RootMotionDelta& after) const {
  return RootMotionDelta{position + rotation * after.position, math::normalize(rotation * after.rotation)};
}

RootMotionDelta RootMotionDelta::inverse() const {
  const Quat back = math::inverse(rotation);
  // The move is turned into the end frame, so that d.then(d.inverse()) cancels to no move and no
  // turn.
  return RootMotionDelta{-(back * position), back};
}

RootMotionDelta rootMotionBetween(const AnimationClip& clip, float from, float to, bool looping) {
  if (!clip.hasRootMotion() || !std::isfinite(from) || !std::isfinite(to) || from == to) return {};
  if (to < from) return forward(clip, to, from, looping).inverse();
  return forward(clip, from, to, looping);
}

RootMotionDelta blend(const RootMotionDelta& a, const RootMotionDelta& b, float w) {
  return RootMotionDelta{a.position + (b.position - a.position) * w, math::slerp(a.rotation, b.rotation, w)};
}

}  // namespace engine
