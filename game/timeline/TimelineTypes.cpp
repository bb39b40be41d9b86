// Registration of the step, sequence, timeline and animation record types.
#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "game/path/Bendwire.h"
#include "game/timeline/AnimationMetaData.h"
#include "game/timeline/DelayStep.h"
#include "game/timeline/PoseMetaData.h"
#include "game/timeline/Step.h"
#include "game/timeline/StepPoint.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/Timeline.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// Objects like this one register a type from their constructor while static objects are being
// initialised, so nothing has to call them. The second template argument names the base type and
// the string is the name the registry knows the type by.
const TypeRegistration<AnimationMetaData, Generator> animationMetaDataType("AnimationMetaData", [](auto& t) {
  using R = AnimationMetaData;
  // Each string is paired by hand with a member pointer. timeScale, animationTimeScale and
  // animationTimeScaleMultiplier are separate members, and a string paired with the wrong one of
  // the same type would still compile.
  t.field("animationName", &R::animationName)
      .field("duration", &R::duration)
      .field("avatar", &R::avatar)
      .field("clip", &R::clip)
      .field("tangentRotationOffset", &R::tangentRotationOffset)
      .field("generationTimeStep", &R::generationTimeStep)
      .field("previewRotation", &R::previewRotation)
      .field("previewPosition", &R::previewPosition)
      .field("angleSpacingThreshold", &R::angleSpacingThreshold)
      .field("distanceSpacingThreshold", &R::distanceSpacingThreshold)
      .field("fadeDuration", &R::fadeDuration)
      .field("shouldFadeFromPrevious", &R::shouldFadeFromPrevious)
      .field("fadeUsingRealtime", &R::fadeUsingRealtime)
      .field("timeScale", &R::timeScale)
      .field("animationTimeScale", &R::animationTimeScale)
      .field("animationTimeScaleMultiplier", &R::animationTimeScaleMultiplier)
      .field("smoothTimeScale", &R::smoothTimeScale)
      .field("useTimeWeight", &R::useTimeWeight)
      .field("cutBackTime", &R::cutBackTime)
      .field("pathEase", &R::pathEase)
      .field("fadeFromData", &R::fadeFromData)
      .field("forceApplyRotationOffset", &R::forceApplyRotationOffset)
      .field("path", &R::path)
      .field("animationTimeOffset", &R::animationTimeOffset)
      .field("forceAllowSwipe", &R::forceAllowSwipe);
});

// PoseMetaData is registered on Behaviour, not on Generator, so it lists its own clip and fade
// members even though AnimationMetaData registers the same three names.
const TypeRegistration<PoseMetaData, Behaviour> poseMetaDataType("PoseMetaData", [](auto& t) {
  t.field("clip", &PoseMetaData::clip)
      .field("fadeDuration", &PoseMetaData::fadeDuration)
      .field("fadeUsingRealtime", &PoseMetaData::fadeUsingRealtime);
});

// What is listed here belongs to Step itself; a kind of step names Step as its base and adds only
// what is new to it, as DelayStep does below.
const TypeRegistration<Step, Behaviour> stepType("Step", [](auto& t) {
  t.field("outgoing", &Step::outgoing)
      .field("overrideDuration", &Step::overrideDuration)
      .field("scaleAnimationToFitDuration", &Step::scaleAnimationToFitDuration)
      .field("cutFrontTimeByTime", &Step::cutFrontTimeByTime)
      .field("cutBackTimeByTime", &Step::cutBackTimeByTime)
      .field("ease", &Step::ease)
      .field("curve", &Step::curve)
      .field("sliderCreationOriginNormalizedTime", &Step::sliderCreationOriginNormalizedTime)
      .field("avoidNotifyingTimelineChange", &Step::avoidNotifyingTimelineChange);
});
// With no callback, this adds no fields of its own. Static objects in one source file are
// constructed from top to bottom, so Step is registered before the type that names it as base;
// keep that order.
const TypeRegistration<DelayStep, Step> delayStepType("DelayStep");

// Besides its fields this type publishes an operation, which ties a string to a method instead of
// a member. The method can be renamed freely as long as the string stays the same.
const TypeRegistration<StepSequence, Behaviour> stepSequenceType("StepSequence", [](auto& t) {
  t.field("animatorPlaceholder", &StepSequence::animatorPlaceholder)
      .field("animator", &StepSequence::animator)
      .field("allowCompletingLevel", &StepSequence::allowCompletingLevel)
      .field("allowFailingLevel", &StepSequence::allowFailingLevel)
      .operation("recalculateSequence", &StepSequence::recalculateSequence);
});

// This registration makes just the loop flag and the time scale known by name; a new member of
// Timeline stays unknown to the registry until it is added here.
const TypeRegistration<Timeline, Behaviour> timelineType("Timeline", [](auto& t) {
  t.field("loop", &Timeline::loop).field("timeScale", &Timeline::timeScale);
});

// A class derived from StepPoint would name StepPoint as its base, not Behaviour.
const TypeRegistration<StepPoint, Behaviour> stepPointType("StepPoint", [](auto& t) {
  t.field("stepTime", &StepPoint::stepTime).field("leadUpDuration", &StepPoint::leadUpDuration);
});

}  // namespace
}  // namespace vandoly
