/*
 * Poses the character for one stretch of a sequence and joins that stretch to its neighbours. A
 * step works in normalised time from 0 to 1, of which the cuts hide the front and back; the
 * conversion methods map this to the visible range and on to the sequence's global time. setTime
 * applies a time to the animation record and the animator and then tells the sequence, while
 * setNext prepares the fade into the following step. The routines at the end build guide points
 * under step points; those that wait for a generator test their Refs again afterwards.
 */
#include "game/timeline/Step.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/ik/BipedIK.h"
#include "engine/log/Log.h"
#include "engine/tween/Easing.h"
#include "game/common/TransformUtils.h"
#include "game/flow/FeatureFlagsV2.h"
#include "game/flow/GameManager.h"
#include "game/flow/TemplateReferences.h"
#include "game/posing/CancelOverlapingGuidePoints.h"
#include "game/posing/IKGuidePoint.h"
#include "game/posing/IKStepPoint.h"
#include "game/posing/PoseGenerationObjectProvider.h"
#include "game/posing/PoseLevelGenerator.h"
#include "game/posing/RagdollGuidePoint.h"
#include "game/posing/RagdollPoseLevelGenerator.h"
#include "game/posing/RagdollStepPoint.h"
#include "game/timeline/AnimationMetaData.h"
#include "game/timeline/DancingStepPoint.h"
#include "game/timeline/ProgressProviderContainer.h"
#include "game/timeline/DelayStep.h"
#include "game/timeline/PoseMetaData.h"
#include "game/timeline/StepSequence.h"

namespace vandoly {

using engine::Animator;

void Step::onCreate() {
  sequence = TransformUtils::findParent<StepSequence>(&transform(), true);
  if (!sequence) engine::Log::error("Step \"" + object().name() + "\" lies under no StepSequence: it cannot pose anything");
  if (cutsLeaveNothing()) {
    std::ostringstream text;
    text << "Step \"" << object().name() << "\" cuts " << cutFrontTimeByTime << " at the front and " << cutBackTimeByTime
         << " at the back, which leaves nothing visible: it plays uncut until the cuts add up to less than 1";
    engine::Log::error(text.str());
  }
  // The record gets the effective cut, which is 0 when the cuts are rejected, rather than the raw
  // field.
  if (AnimationMetaData* record = getAnimationMetaData(true)) record->cutFrontTime = cutFront();
}

float Step::cutFront() const { return cutsLeaveNothing() ? 0.0f : cutFrontTimeByTime; }
float Step::cutBack() const { return cutsLeaveNothing() ? 0.0f : cutBackTimeByTime; }

// Looks for a finished record first, then for a pose that can make one, and creates a child holder
// as the last resort. With allowCreating false the result can be null, so callers have to test it.
AnimationMetaData* Step::getAnimationMetaData(bool allowCreating) {
  if (auto* record = TransformUtils::find<AnimationMetaData>(&transform())) return record;
  if (auto* pose = TransformUtils::find<PoseMetaData>(&transform())) return pose->createMetaData(allowCreating);
  if (!allowCreating) return nullptr;
  engine::SceneObject* holder = engine::SceneObject::create("MetaData", &transform());
  auto* record = holder->addComponent<AnimationMetaData>();
  // Without an animator the new record is still returned, but with its default contents.
  if (Animator* animator = sequence ? sequence->getAnimator() : nullptr) record->createFromAnimator(*animator);
  return record;
}

// ---- times ----

float Step::getDuration() {
  // An override of 0 means none is set. The lookup below doesn't create a record, so asking for
  // the duration leaves the scene unchanged; with no record the step is 0 long.
  if (overrideDuration != 0.0f) return overrideDuration;
  const AnimationMetaData* record = getAnimationMetaData(false);
  return record ? record->duration : 0.0f;
}

float Step::getDurationWithCutBack() {
  // Despite the name, both cuts are taken off: 10 s with 0.2 cut at the front and 0.1 at the back
  // leaves 7 s.
  if (cutBack() > 0.0f || cutFront() > 0.0f) return (1.0f - cutBack() - cutFront()) * getDuration();
  return getDuration();
}

// With 0.2 cut at each end, 0.35 becomes (0.35 - 0.2) / 0.6 = 0.25. Times inside a cut fall
// outside 0 to 1, as nothing is clamped.
float Step::convertStepAbsoluteTimeToZeroOneRelativeRange(float t) const {
  if (cutFront() == 0.0f && cutBack() == 0.0f) return t;
  return (t - cutFront()) / (1.0f - cutBack() - cutFront());
}

float Step::convertZeroOneRelativeRangeToStepAbsoluteTime(float r) const {
  return cutFront() + (1.0f - cutBack() - cutFront()) * r;
}

// Ignores the ease: in an uncut step from 10 to 14, the time 0.25 lies at 11.
float Step::getGlobalTime(float t) const {
  return globalTimeStart + (globalTimeEnd - globalTimeStart) * convertStepAbsoluteTimeToZeroOneRelativeRange(t);
}

// Gives the moment at which the eased playback really shows t. If the ease covers a quarter of the
// motion in half the time, 0.25 in an uncut step from 10 to 14 lies at 12. The cost comes from the
// search in applyEaseInverse.
float Step::getGlobalTimeRespectingEaseVeryExpensiveCall(float t) const {
  return globalTimeStart + applyEaseInverse(convertStepAbsoluteTimeToZeroOneRelativeRange(t)) * (globalTimeEnd - globalTimeStart);
}

// ---- ease ----

float Step::applyEase(float t) const {
  if (ease == engine::Ease::Linear) return t;
  // The ease runs over the visible part alone, so both its ends stay fixed. With 0.2 cut at each
  // end, t = 0.5 gives r = 0.5; an ease that turns this into 0.25 returns 0.2 + 0.25 * 0.6 = 0.35.
  const float r = (t - cutFront()) / (1.0f - cutFront() - cutBack());
  const float visibleEnd = 1.0f - cutBack();
  if (ease == engine::Ease::Custom) return engine::Easing::easedValue(cutFront(), visibleEnd, r, curve);
  return engine::Easing::easedValue(cutFront(), visibleEnd, r, ease);
}

namespace {

// Bisection for the time at which an increasing (or, for curves, monotonic)
// function reaches v. Float halving can stall short of the precision on wide
// intervals, so the iteration count is capped.
template <typename Function>
float bisect(float a, float b, float direction, float v, const Function& f) {
  // Halves the interval and keeps the half that holds v. A direction of -1 flips the comparison
  // for falling curves. A v outside the function's range ends up close to one of the interval's
  // ends, not as an error.
  float m = (a + b) / 2.0f;
  for (int i = 0; std::fabs(a - b) > Step::kEaseInversePrecision && i < Step::kEaseInverseMaxIterations; ++i) {
    if (direction * (f(m) - v) > 0.0f)
      b = m;
    else
      a = m;
    m = (a + b) / 2.0f;
  }
  return m;
}

}  // namespace

// Takes and returns values relative to the visible range, unlike applyEase, which works in the
// step's absolute time.
float Step::applyEaseInverse(float v) const {
  if (ease == engine::Ease::Linear) return v;
  if (ease == engine::Ease::Custom) {
    const auto& keys = curve.keys();
    if (keys.empty()) return 0.0f;
    // The end keys decide whether the curve counts as rising or falling; equal ends count as
    // rising. The search spans the curve's own key times, which need not be 0 to 1.
    const float direction = keys.back().value - keys.front().value >= 0.0f ? 1.0f : -1.0f;
    return bisect(keys.front().time, keys.back().time, direction, v,
                  [this](float m) { return curve.evaluate(m); });
  }
  return bisect(0.0f, 1.0f, 1.0f, v, [this](float m) { return engine::Easing::easedValue(0.0f, 1.0f, m, ease); });
}

// ---- posing ----

void Step::setTime(float time) { setTime(time, 0.0f); }

void Step::applyDurationOverride(AnimationMetaData& record) const {
  if (overrideDuration == 0.0f) return;
  // When scaling to fit, the record simply takes the override as its length.
  if (scaleAnimationToFitDuration) {
    record.animationTimeScale = 1.0f;
    record.duration = overrideDuration;
  } else if (record.duration != 0.0f) {
    // Otherwise the clip's length stays and the time scale carries the difference: a 2 s clip with
    // an override of 3 s gets 1.5. As the duration isn't changed, calling this on each setTime
    // gives the same result.
    record.animationTimeScale = overrideDuration / record.duration;
  } else {
    // A record of unknown length takes the override; the next call then divides it by itself and
    // sets a scale of 1.
    record.duration = overrideDuration;
  }
}

void Step::setTime(float time, float optionalGlobalTime) {
  lastTime = debugTime = time;
  AnimationMetaData* record = getAnimationMetaData(true);
  Animator* animator = sequence ? sequence->animator.get() : nullptr;
  // Done before the pose is set, so the record already carries the override when the animator is
  // posed from it.
  if (record) applyDurationOverride(*record);
  if (record && animator) record->setDebugTime(*animator, time, false);
  // With the flag set, the pose changes without the sequence hearing of it.
  if (!avoidNotifyingTimelineChange) notifySequence(time, optionalGlobalTime);
}

void Step::notifySequence(float time, float optionalGlobalTime) {
  if (sequence) sequence->handleStepMoved(*this, time, optionalGlobalTime);
}

// Links both steps and writes the fade into the following step's record. Link a chain from front
// to back, since a delay looks at its own prev, which the call before it has set.
void Step::setNext(Step& step) {
  next = &step;
  step.prev = this;
  AnimationMetaData* from = getAnimationMetaData(true);
  AnimationMetaData* to = step.getAnimationMetaData(true);
  if (dynamic_cast<DelayStep*>(this)) {
    // A delay holds the pose of the step before it, so the fade starts there.
    if (!prev) return;
    from = prev->getAnimationMetaData(true);
  }
  // The steps stay linked even when a record is missing; only the fade is left out.
  if (!from || !to) return;

  const float endOfThisStep = 1.0f - cutBack();
  FadeFromData& fade = to->fadeFromData;
  fade.fromHash = Animator::stringToHash(from->animationName);
  fade.toHash = Animator::stringToHash(to->animationName);
  fade.fadeFromAnimation = from->animationName;
  // The default is the end of the visible part. As an example for the case below, a 2 s clip
  // overridden to 3 s ends at fmod(3, 2) / 2 = 0.5, halfway through its second round.
  fade.fromNormalizedTime = endOfThisStep;
  // Played at its own speed for longer or shorter than its clip, the step
  // ends at the clip's phase where the override runs out.
  if (overrideDuration > 0.0f && !scaleAnimationToFitDuration && from->duration > 0.0f)
    fade.fromNormalizedTime = std::fmod(getDuration(), from->duration) / from->duration;
  fade.positionWhenStartedFading = from->getPositionForTime(endOfThisStep);
  // A clip without a preview rotation lends none to the fade, so the next clip's starting rotation
  // stands in and no turn is blended.
  fade.rotationWhenStartedFading =
      from->previewRotation ? from->getRotationForTime(endOfThisStep) : to->getRotationForTime(0.0f);
  fade.fromAnimationDuration = from->duration;
}

// Drops the hashes that setNext stored for the fade into this step, while the other fade values
// stay. A later setNext on the step before writes them again.
void Step::handleLooped() {
  if (AnimationMetaData* record = getAnimationMetaData(true)) record->fadeFromData.clearHashes();
}

// ---- pose-step content ----

namespace {

TemplateReferences* templateReferences() {
  GameManager* manager = GameManager::Instance.get();
  return manager ? manager->templateReferences.get() : nullptr;
}

// Null means that there are no shared templates at all, which callers tell apart from an empty
// list.
const std::vector<TemplateReferences::Template>* guidePointTemplates(bool touchLines) {
  const TemplateReferences* references = templateReferences();
  if (!references) return nullptr;
  return touchLines ? &references->guidePointsTouchLines : &references->guidePointsTouchPlanes;
}

void destroyProgressProviderContainer(IKStepPoint& point) {
  if (auto* holder = TransformUtils::find<ProgressProviderContainer>(&point.transform(), TransformUtils::kDefaultDepth,
                                                                      true))
    engine::destroy(&holder->object());
}

}  // namespace

// Prepares inactive copies of the guide points under the step point ahead of a generation.
// guidePointsContainer stays empty afterwards; doGeneratePose fills it in.
void Step::preCacheIKStepPoint(IKStepPoint& ikStepPoint) {
  const FeatureFlagsV2* flags = FeatureFlagsV2::Instance.get();
  // Existing guide points are normally kept. They are thrown away and prepared anew only when the
  // flag is on and the point lists override types.
  const bool moreGuidePoints = flags && flags->moreGuidePoints.enabled() && !ikStepPoint.abOverrideTypes.empty();
  if (ikStepPoint.guidePointsContainer && !moreGuidePoints) return;
  if (ikStepPoint.guidePointsContainer) engine::destroy(ikStepPoint.guidePointsContainer.get());
  // The reference is cleared and the old provider removed before the new copy arrives, so a later
  // search under the point doesn't find the outdated one.
  ikStepPoint.guidePointsContainer = nullptr;
  destroyProgressProviderContainer(ikStepPoint);
  const TemplateReferences* references = templateReferences();
  if (!references || !references->cachedGenerationObjectProvider) return;
  engine::SceneObject* copy =
      engine::instantiate(*references->cachedGenerationObjectProvider, &ikStepPoint.transform(), false);
  auto* provider = copy->getComponent<PoseGenerationObjectProvider>();
  const auto* templates = guidePointTemplates(ikStepPoint.generateTouchLines);
  if (!provider || !provider->generatedContainer || !templates) return;
  for (const TemplateReferences::Template& t : *templates) {
    // Entries without an IKGuidePoint are skipped, so each copy added to the provider's list has
    // the component.
    if (!t || !t->getComponent<IKGuidePoint>()) continue;
    engine::SceneObject* point = engine::instantiate(*t, &provider->generatedContainer->transform(), false);
    // The copy takes the template's name explicitly, so it can be matched by that name.
    point->setName(t->name());
    // Only the effectors a generation asks for are switched on.
    point->setActive(false);
    provider->guidePoints.emplace_back(point->getComponent<IKGuidePoint>());
  }
}

engine::Routine Step::doAddIKStepPoint(engine::Ref<IKStepPoint> ikStepPoint, bool avoidWaiting,
                                       std::vector<engine::BipedEffector> types) {
  if (!ikStepPoint) co_return;
  IKStepPoint& point = *ikStepPoint;
  // Without waiting, the time stored on the point becomes the origin. It is kept in the step's own
  // field, where later calls, those for ragdoll points included, find it too.
  if (avoidWaiting) sliderCreationOriginNormalizedTime = point.sliderStepTime;
  engine::SceneObject* target = engine::SceneObject::create("PoseTargetTransform", &point.transform());
  engine::SceneObject* origin = engine::SceneObject::create("PoseOriginTransform", &point.transform());
  auto* generator = point.object().addComponent<PoseLevelGenerator>();
  AnimationMetaData* record = getAnimationMetaData(true);
  generator->targetPose = record ? record->animationName : "";
  generator->step = this;
  generator->fadeTargetTime = true;
  generator->measureUsingCrossLine = true;
  generator->targetPoseNormalizedTime = point.stepTime;
  float originTime = sliderCreationOriginNormalizedTime;
  // An unset origin is placed a fixed number of seconds into the step, so its normalised value
  // halves when the duration doubles. A step that is too short logs an error and starts from 0; in
  // the avoidWaiting case 0 is used without a message.
  if (originTime <= 0.0f) {
    originTime = 0.0f;
    if (!avoidWaiting) {
      const float duration = getDuration();
      if (duration > kShortestPoseStep) originTime = kPoseOriginSeconds / duration;
      else engine::Log::error(kShortPoseStepError);
    }
  }
  generator->originalPoseNormalizedTime = originTime;
  // The generator receives the templates themselves here, not copies.
  if (const auto* templates = guidePointTemplates(point.generateTouchLines))
    for (const TemplateReferences::Template& t : *templates)
      if (auto* guidePoint = t ? t->getComponent<IKGuidePoint>() : nullptr) generator->templateGuidePoints.emplace_back(guidePoint);
  engine::Animator* animator = sequence ? sequence->getAnimator() : nullptr;
  generator->ik = animator ? animator->getComponent<engine::BipedIK>() : nullptr;
  generator->optionalTargetTransform = &target->transform();
  generator->optionalOriginTransform = &origin->transform();
  generator->types = std::move(types);
  // Target and origin mark where the figure stands at the two times. Without a record they keep
  // the placement they were created with.
  if (record) {
    target->transform().setPosition(record->getPositionForTime(point.stepTime));
    target->transform().setRotation(record->getRotationForTime(point.stepTime));
    origin->transform().setPosition(record->getPositionForTime(originTime));
    origin->transform().setRotation(record->getRotationForTime(originTime));
  }
  // Stored on the point, so a later call with avoidWaiting begins from the same origin.
  point.sliderStepTime = originTime;
  generator->avoidWaiting = avoidWaiting;
  co_await doGeneratePose(ikStepPoint, generator, avoidWaiting);
}

engine::Routine Step::doGeneratePose(engine::Ref<IKStepPoint> point, engine::Ref<PoseLevelGenerator> poseGenerator,
                                     bool avoidWaiting) {
  // Waiting a frame lets the new component and objects settle before the generation begins;
  // avoidWaiting starts it in the current frame.
  if (!avoidWaiting) co_await engine::nextFrame();
  if (poseGenerator) co_await poseGenerator->doGenerate();
  // The point may have been destroyed during the generation, hence the second look at the Ref.
  if (!point) co_return;
  // The result is found by searching under the point, not returned by the generator. If no
  // container is there, the reference becomes null.
  auto* holder =
      TransformUtils::find<ProgressProviderContainer>(&point->transform(), TransformUtils::kDefaultDepth, true);
  point->guidePointsContainer = holder ? &holder->object() : nullptr;
}

namespace {

// Reuses a child of that name, so generating again for the same ragdoll point doesn't pile up
// marker objects.
engine::Transform& placementObject(engine::Transform& point, const char* name) {
  if (engine::Transform* existing = point.find(name)) return *existing;
  return engine::SceneObject::create(name, &point)->transform();
}

}  // namespace

engine::Routine Step::doAddRagdollStepPoint(engine::Ref<RagdollStepPoint> ragdollStepPoint, bool avoidWaiting,
                                            std::vector<engine::BipedEffector> types) {
  if (!ragdollStepPoint) co_return;
  RagdollStepPoint& point = *ragdollStepPoint;
  engine::Transform& target = placementObject(point.transform(), "PoseTargetTransform");
  engine::Transform& origin = placementObject(point.transform(), "PoseOriginTransform");
  // An existing generator is set up again instead of adding a second one to the point.
  auto* generator = point.getComponent<RagdollPoseLevelGenerator>();
  if (!generator) generator = point.object().addComponent<RagdollPoseLevelGenerator>();
  generator->step = this;
  generator->measureUsingCrossLine = true;
  generator->targetPoseNormalizedTime = point.stepTime;
  float originTime = sliderCreationOriginNormalizedTime;
  // The step's own origin time comes first when it is set. Otherwise avoidWaiting reads the
  // point's stored time, here without copying it into the step as the IK variant does.
  if (originTime <= 0.0f) {
    if (avoidWaiting) {
      originTime = point.sliderStepTime;
    } else {
      const float duration = getDuration();
      originTime = duration > kShortestPoseStep ? kPoseOriginSeconds / duration : 0.0f;
      if (duration <= kShortestPoseStep) engine::Log::error(kShortPoseStepError);
    }
  }
  generator->originalPoseNormalizedTime = originTime;
  const TemplateReferences* references = templateReferences();
  // One template serves the whole figure, unlike the list used for IK points. Without it the
  // generator is given null.
  engine::SceneObject* puppetTemplate = references ? references->puppetGuidePoint.get() : nullptr;
  generator->templateGuidePoint = puppetTemplate ? puppetTemplate->getComponent<RagdollGuidePoint>() : nullptr;
  generator->animator = sequence ? sequence->getAnimator() : nullptr;
  generator->optionalTargetTransform = &target;
  generator->optionalOriginTransform = &origin;
  generator->types = std::move(types);
  if (AnimationMetaData* record = getAnimationMetaData(true)) {
    target.setPosition(record->getPositionForTime(point.stepTime));
    target.setRotation(record->getRotationForTime(point.stepTime));
    origin.setPosition(record->getPositionForTime(originTime));
    origin.setRotation(record->getRotationForTime(originTime));
  }
  // Records the origin that was used, so a following avoidWaiting call can pick it up.
  point.sliderStepTime = originTime;
  generator->avoidWaiting = avoidWaiting;
  co_await doGeneratePose(ragdollStepPoint, generator, avoidWaiting);
}

engine::Routine Step::doGeneratePose(engine::Ref<RagdollStepPoint> point,
                                     engine::Ref<RagdollPoseLevelGenerator> poseGenerator, bool avoidWaiting) {
  if (!avoidWaiting) co_await engine::nextFrame();
  if (!poseGenerator) co_return;
  co_await poseGenerator->doGenerate();
  // The generator hands over its container directly, so no search is needed; both Refs are tested
  // again because either object may have gone during the wait.
  if (point && poseGenerator) point->guidePointsContainer = poseGenerator->generatedSceneObject;
}

// Generated all at once: the dancer keeps moving while its handles appear.
engine::Routine Step::doAddDancingStepPoint(engine::Ref<DancingStepPoint> point,
                                           std::vector<engine::BipedEffector> types) {
  if (!point) co_return;
  engine::BipedIK* ik = point->ik.get();
  engine::SceneObject* container =
      engine::SceneObject::create("Generated for: " + (ik ? ik->object().name() : std::string()), &point->transform());
  // Switched off while it is filled, and still off when the point receives it, so the handles stay
  // hidden until the container is switched on.
  container->setActive(false);
  container->addComponent<CancelOverlapingGuidePoints>();
  if (const auto* templates = guidePointTemplates(false)) {
    for (const TemplateReferences::Template& t : *templates) {
      const auto* source = t ? t->getComponent<IKGuidePoint>() : nullptr;
      // An empty list of types means that all effectors are wanted; otherwise a template whose
      // effector isn't listed is passed over.
      if (!source || (!types.empty() && std::find(types.begin(), types.end(), source->effectorType) == types.end()))
        continue;
      engine::SceneObject* copy = engine::instantiate(*t, &container->transform(), false);
      copy->setName(t->name());
      // The copies are on by themselves, so switching the container is enough to show them
      // together.
      copy->setActive(true);
      auto* guidePoint = copy->getComponent<IKGuidePoint>();
      guidePoint->ik = ik;
      guidePoint->keepOrientedToCamera = true;
      guidePoint->snapEffectorOrientationToAnimation = true;
    }
  }
  // Assigned last, when the container is complete. With no templates the point still gets a
  // container, just an empty one.
  point->guidePointsContainer = container;
}

}  // namespace vandoly
