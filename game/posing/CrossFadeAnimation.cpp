/*
 * Poses an animator at a chosen mix of two clips and can carry a transform between two markers by
 * the same mix. Without fluid, the pose changes only when setTime is called; with it, setTime just
 * stores the mix and onUpdate rebuilds the pose each frame while the first clip loops. Both paths
 * go through applyBlend, which resolves the state hashes on first use, and then applyOrientation.
 */
#include "game/posing/CrossFadeAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/runtime/Time.h"
#include "game/common/TransformUtils.h"
#include "game/posing/AnimationUtils.h"

namespace vandoly {
namespace {

using C = CrossFadeAnimation;
const engine::TypeRegistration<C, Generator> registration("CrossFadeAnimation", [](auto& t) {
  t.field("animator", &C::animator)
      .field("from", &C::from)
      .field("to", &C::to)
      .field("time", &C::time)
      .field("fromOrientationOffset", &C::fromOrientationOffset)
      .field("toOrientationOffset", &C::toOrientationOffset)
      .field("orientationSmoothTime", &C::orientationSmoothTime)
      .field("transformToOrient", &C::transformToOrient)
      .field("orientLocalSpace", &C::orientLocalSpace)
      .field("fromNormalizedTime", &C::fromNormalizedTime)
      .field("toNormalizedTime", &C::toNormalizedTime)
      .field("fluid", &C::fluid)
      .field("fadeTargetTime", &C::fadeTargetTime)
      .operation("setTime", &C::setTime);
});

}  // namespace

void CrossFadeAnimation::onActivate() {
  findMarkers();
  // Must come before the duration lookup, since it may fill in an empty `from`.
  if (!computeHashes()) return;
  fromAnimationDuration = AnimationUtils::getAnimationDuration(*animator, from);
  // A zero duration would be a divisor in onUpdate.
  if (fromAnimationDuration <= 0.0f) fluid = false;
}

void CrossFadeAnimation::onUpdate() {
  accumulatedTime += engine::Time::deltaTime();
  if (!fluid) return;
  // Wraps the clock into the clip: 2.5 s into a 2 s clip leaves 0.5 s, or 0.25 normalized.
  fromNormalizedTime = std::fmod(accumulatedTime, fromAnimationDuration) / fromAnimationDuration;
  applyBlend();
  if (transformToOrient) applyOrientation();
}

void CrossFadeAnimation::setTime(float t) {
  time = t;
  if (fluid) return;
  applyBlend();
  if (transformToOrient) applyOrientation();
}

void CrossFadeAnimation::applyBlend() {
  if (!computeHashes()) return;
  // The animator must not advance by itself, as the clip times are set explicitly below.
  animator->setSpeed(0.0f);
  float offset = toNormalizedTime;
  // With from 0.2, to 0.8 and time 0.5, the same clip on both sides starts at the midpoint, 0.5,
  // while a different target clip starts at 0.8 * 0.5 = 0.4.
  if (fadeTargetTime)
    offset = fromHash == toHash ? fromNormalizedTime + (toNormalizedTime - fromNormalizedTime) * time
                                : toNormalizedTime * time;
  animator->play(fromHash, 0, fromNormalizedTime);
  // A zero-length update settles the played state without moving time, so the cross-fade starts
  // from it.
  animator->update(0.0f);
  // A fade length of 1 with `time` as its progress makes the mix equal to `time`.
  animator->crossFade(toHash, 1.0f, 0, offset, time);
}

void CrossFadeAnimation::applyOrientation() {
  if (!transformToOrient || !fromOrientationOffset || !toOrientationOffset) return;
  engine::Transform& oriented = *transformToOrient;
  const engine::Transform& a = *fromOrientationOffset;
  const engine::Transform& b = *toOrientationOffset;
  // A time of 1.2 keeps the position at the second marker instead of passing it.
  const float share = std::clamp(time, 0.0f, 1.0f);
  // orientationSmoothTime plays no part in local space; the pose is set directly.
  if (orientLocalSpace) {
    oriented.setLocalPosition(a.localPosition() + (b.localPosition() - a.localPosition()) * share);
    oriented.setLocalRotation(engine::math::nlerp(a.localRotation(), b.localRotation(), time));
    return;
  }
  const engine::Vec3 position = a.position() + (b.position() - a.position()) * share;
  const engine::Quat rotation = engine::math::nlerp(a.rotation(), b.rotation(), time);
  if (orientationSmoothTime > 0.0f) {
    oriented.setPosition(TransformUtils::SmoothDampVector(oriented.position(), position, orientationSmoothTime));
    oriented.setRotation(TransformUtils::SmoothDampQuaternion(oriented.rotation(), rotation, orientationSmoothTime));
  } else {
    oriented.setPosition(position);
    oriented.setRotation(rotation);
  }
}

// Once: a hash may itself be negative, so a flag rather than the -1 marks it.
bool CrossFadeAnimation::computeHashes() {
  // Tested on every call, ahead of the flag, so callers can use the animator whenever this returns
  // true.
  if (!missing_.check(animator, *this, "animator")) return false;
  if (hashesComputed_) return true;
  // An empty `from` means fading out of whatever is playing now. The name found is stored, so
  // later activations keep it.
  if (from.empty()) {
    fromNormalizedTime = AnimationUtils::getCurrentAnimatorNormalizedTime(*animator);
    from = AnimationUtils::getCurrentAnimatorClipName(*animator);
    fromAnimationDuration = animator->currentStateInfo(0).clipLength();
    // Seeds the clock so that fluid playback continues in place: a 2 s clip at 0.25 starts from
    // 0.5 s.
    accumulatedTime = fromAnimationDuration * fromNormalizedTime;
  }
  // Both names must be states of the base layer. They are hashed once, so changing them after the
  // first success has no effect on the blend.
  fromHash = AnimationUtils::getHash(std::string(engine::kBaseLayerPrefix) + from);
  toHash = AnimationUtils::getHash(std::string(engine::kBaseLayerPrefix) + to);
  if (transformToOrient) findMarkers();
  hashesComputed_ = true;
  return true;
}

// Assigned markers are kept; only empty ones are searched for beneath this transform.
void CrossFadeAnimation::findMarkers() {
  if (!fromOrientationOffset)
    fromOrientationOffset = TransformUtils::find<engine::Transform>(&transform(), kFromMarkerName, 1);
  if (!toOrientationOffset)
    toOrientationOffset = TransformUtils::find<engine::Transform>(&transform(), kToMarkerName, 1);
}

}  // namespace vandoly
