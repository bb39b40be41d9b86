/*
 * Poses a figure for a given step time by setting its animator to a computed clip time and placing
 * it on a path. setDebugTime derives the clip time and the fade state, then hands them to poseClip
 * and followPath. When a fade begins, calculateHashes captures the source state and placement in
 * fadeFromData, from which both of them blend. getPositionForTime and getRotationForTime sample
 * the same path without touching the animator.
 */
#include "game/timeline/AnimationMetaData.h"

#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/tween/Easing.h"
#include "game/common/TransformUtils.h"
#include "game/path/Bendwire.h"

namespace vandoly {

using engine::Animator;
using engine::Quat;
using engine::Vec3;

namespace {

const engine::Transform* parentOrSelf(const engine::Transform& t) { return t.parent() ? t.parent() : &t; }

std::string baseLayerState(const std::string& name) { return "Base Layer." + name; }

float easedPathTime(float t, engine::Ease ease) {
  return ease == engine::Ease::Linear ? t : engine::Easing::easedValue(0.0f, 1.0f, t, ease);
}

}  // namespace

// Copies from the state playing now, so the animator must already be in the state to be described.
void AnimationMetaData::createFromAnimator(Animator& animator) {
  const engine::AnimatorStateInfo state = animator.currentStateInfo();
  animationName = state.clipName();
  duration = state.clipLength();
  avatar = animator.avatar;
  object().setName(animationName + "MetaData");
}

void AnimationMetaData::setDebugTime(float time) {
  if (Animator* animator = TransformUtils::find<Animator>(parentOrSelf(transform())))
    setDebugTime(*animator, time, false);
}

void AnimationMetaData::setDebugTime(Animator& animator, float time, bool force) {
  // A repeated time is skipped unless forced, which setAnimationTimeOffset needs because it
  // changes the pose while the time stays the same.
  if (engine::math::approximately(time, lastTime) && !force) return;
  const float previous = lastTime;
  lastTime = debugTime = time;
  animator.applyRootMotion = false;

  const float scaledTime = timeScale * time;
  const float clipSpeed = animationTimeScaleMultiplier * animationTimeScale;
  // The offset is added before the speed is applied, so it is scaled too: with timeScale 1, time
  // 0.5, a combined speed of 2 and an offset of 0.1, the clip time is 1.2.
  const float clipTime = clipSpeed * (scaledTime + animationTimeOffset);
  // Seconds since the visible start of the step; negative before it.
  const float elapsed = duration * (fadeUsingRealtime ? scaledTime * clipSpeed : scaledTime) - duration * cutFrontTime;
  // With duration 2, scaled time 0.3, cutFrontTime 0.1 and no realtime fade, elapsed is 0.6 - 0.2
  // = 0.4; a fadeDuration of 0.5 then gives a ratio of 0.8.
  const bool fading = shouldFadeFromPrevious && elapsed < fadeDuration;
  const float fadeRatio = fadeDuration > 0.0f ? elapsed / fadeDuration : 0.0f;
  // Has to come before poseClip, which moves the animator off the state that calculateHashes
  // captures. didFadeLastTick limits this to the first of a run of fading ticks.
  if (fading && !didFadeLastTick) {
    didFadeLastTick = true;
    calculateHashes(animator);
    fadingBackwards = time - previous < 0.0f;
  }
  if (!fading) didFadeLastTick = false;

  poseClip(animator, clipTime, fadeRatio, fading);
  followPath(animator, scaledTime, fadeRatio, fading);
}

void AnimationMetaData::poseClip(Animator& animator, float clipTime, float fadeRatio, bool fading) {
  if (fading) {
    // The source pose first, so that the cross-fade blends from exactly it.
    animator.play(fadeFromData.fromHash, 0, fadeFromData.fromNormalizedTime);
    animator.update(0.0f);
    animator.crossFade(fadeFromData.toHash, 1.0f, 0, clipTime, fadeRatio);
  } else {
    animator.play(animationName, 0, clipTime);
  }
  // Speed 0 holds the pose, as the clip time is set by each call instead of running on.
  animator.setSpeed(0.0f);
}

void AnimationMetaData::followPath(Animator& animator, float pathTime, float fadeRatio, bool fading) {
  Bendwire* holder = getPath();
  if (!holder) return;
  BendwireData& settings = holder->EditorData();
  // The spacing settings are written before samplePath asks the holder for its path.
  settings.vertexPathMaxAngleError = angleSpacingThreshold;
  settings.vertexPathMinVertexSpacing = distanceSpacingThreshold;
  const PathPlacementAt at = samplePath(*holder, pathTime);
  engine::Transform& character = animator.transform();
  // The clamp keeps the figure at its captured position while the ratio is still below 0.
  if (previewPosition)
    character.setPosition(fading ? engine::math::lerp(fadeFromData.positionWhenStartedFading, at.position,
                                                      engine::math::clamp01(fadeRatio))
                                 : at.position);
  if (previewRotation)
    character.setRotation(fading ? engine::math::slerp(fadeFromData.rotationWhenStartedFading, at.rotation, fadeRatio)
                                 : at.rotation);
}

void AnimationMetaData::calculateHashes(Animator& animator) {
  FadeFromData& from = fadeFromData;
  // Captured once: after that the nonzero hashes block it, so entering the fade again still blends
  // from the first source state and placement.
  if (from.fromHash != 0 || from.toHash != 0) return;
  const engine::AnimatorStateInfo state = animator.currentStateInfo();
  from.fadeFromAnimation = state.clipName();
  from.fromNormalizedTime = state.normalizedTime;
  from.fromAnimationDuration = state.clipLength();
  from.fromHash = Animator::stringToHash(baseLayerState(from.fadeFromAnimation));
  from.toHash = Animator::stringToHash(baseLayerState(animationName));
  from.positionWhenStartedFading = animator.transform().position();
  from.rotationWhenStartedFading = animator.transform().rotation();
}

void AnimationMetaData::setAnimationTimeOffset(Animator& animator, float offset) {
  animationTimeOffset = offset;
  setDebugTime(animator, lastTime, true);
}

Bendwire* AnimationMetaData::getPath() {
  // The cached path is kept while its object is active in the hierarchy. Otherwise the search is
  // repeated from the parent, or from this transform at the root, and callers must expect null.
  if (!path || !path->object().activeInHierarchy())
    path = TransformUtils::find<Bendwire>(parentOrSelf(transform()));
  return path.get();
}

AnimationMetaData::PathPlacementAt AnimationMetaData::samplePath(Bendwire& holder, float t) const {
  constexpr auto kStop = EndOfPathInstruction::Stop;
  const VertexPath& p = holder.path();
  PathPlacementAt at{useTimeWeight ? p.GetPointAtTimeByWeight(t, kStop) : p.GetPointAtTime(t, kStop),
                     useTimeWeight ? p.GetAnchorRotationByWeight(t, kStop) : p.GetAnchorRotation(t, kStop)};
  // The offset is multiplied on the right, so it turns about the sampled rotation's own axes. A
  // path that uses anchor rotations gets it only when forced.
  if (!holder.bezierPath().useAnchorRotations || forceApplyRotationOffset)
    at.rotation = at.rotation * engine::math::fromEuler(tangentRotationOffset);
  return at;
}

Vec3 AnimationMetaData::getPositionForTime(float t) {
  Bendwire* holder = getPath();
  if (!holder) return transform().position();
  return samplePath(*holder, easedPathTime(t, pathEase)).position;
}

Quat AnimationMetaData::getRotationForTime(float t) {
  // With rotation preview off the transform's own rotation is returned and no path is looked up;
  // with it on but no path found, the result is the identity.
  if (!previewRotation) return transform().rotation();
  Bendwire* holder = getPath();
  if (!holder) return engine::identityRotation();
  return samplePath(*holder, easedPathTime(t, pathEase)).rotation;
}

}  // namespace vandoly
