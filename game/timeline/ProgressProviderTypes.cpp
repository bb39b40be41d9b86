// Registration of the concrete progress providers.
#include "engine/core/TypeRegistry.h"
#include "game/timeline/AccumulatedMovementProgressProvider.h"
#include "game/timeline/ActiveSceneObjectConditionProgressProvider.h"
#include "game/timeline/AnimationSpeedProgressProvider.h"
#include "game/timeline/AnimationStateProgressProvider.h"
#include "game/timeline/AnimatorBonePinRotationProgressProvider.h"
#include "game/timeline/BoundingBoxProgressProvider.h"
#include "game/timeline/CollisionTriggerProgressProvider.h"
#include "game/timeline/LineRendererCollisionProgressProvider.h"
#include "game/timeline/CustomValueProgressProvider.h"
#include "game/timeline/DistanceProgressProvider.h"
#include "game/timeline/EnabledComponentConditionProgressProvider.h"
#include "game/timeline/PaintChannelCounterRatioProgressProvider.h"
#include "game/timeline/PaintChannelProgressProvider.h"
#include "game/timeline/PathProgressProvider.h"
#include "game/timeline/ProgressTimeProvider.h"
#include "game/timeline/TimedProgressProvider.h"
#include "game/timeline/VicinityProgressProvider.h"

namespace vandoly {
namespace {

using engine::TypeRegistration;

// The fields both target-reaching providers have, in their order.
template <typename R, typename Builder>
Builder& targetFields(Builder& t) {
  // R has to be named by the caller, because it cannot be deduced from the builder. Returning the
  // builder lets a caller chain its own fields after these six, so both providers list the shared
  // ones first and in the same order.
  return t.field("target", &R::target)
      .field("movedObject", &R::movedObject)
      .field("ignoreXAxisDistance", &R::ignoreXAxisDistance)
      .field("ignoreYAxisDistance", &R::ignoreYAxisDistance)
      .field("ignoreZAxisDistance", &R::ignoreZAxisDistance)
      .field("leniencyDistance", &R::leniencyDistance);
}

// ---- distances ----
const TypeRegistration<VicinityProgressProvider, ProgressProvider> vicinityType(
    "VicinityProgressProvider", [](auto& t) {
      using R = VicinityProgressProvider;
      // Registration happens as a side effect of constructing these namespace-scope constants, so
      // no function has to be called for it. The member pointers are checked by the compiler, but
      // the strings are not: renaming a member breaks the build here, while a misspelt string goes
      // through.
      targetFields<R>(t)
          .field("maxOriginalDistanceFromTarget", &R::maxOriginalDistanceFromTarget)
          .field("updateType", &R::updateType);
    });
// The second template argument names the base type. Members declared on ProgressProvider itself,
// such as delayBeforeFinish, are not listed again in these entries.
const TypeRegistration<DistanceProgressProvider, ProgressProvider> distanceType(
    "DistanceProgressProvider", [](auto& t) {
      using R = DistanceProgressProvider;
      // One extra field follows the shared six; maxOriginalDistanceFromTarget and updateType
      // belong to the vicinity provider's entry alone.
      targetFields<R>(t).field("minOriginalDistanceToRadiusBounds", &R::minOriginalDistanceToRadiusBounds);
    });
const TypeRegistration<AccumulatedMovementProgressProvider, ProgressProvider> accumulatedMovementType(
    "AccumulatedMovementProgressProvider", [](auto& t) {
      using R = AccumulatedMovementProgressProvider;
      // Lists its fields directly, since it names movedTransform and requiredDistance where the
      // helper expects target and movedObject.
      t.field("movedTransform", &R::movedTransform)
          .field("optionalAdditionalMovedTransforms", &R::optionalAdditionalMovedTransforms)
          .field("requiredDistance", &R::requiredDistance)
          .field("mustBeWithinBounds", &R::mustBeWithinBounds)
          .field("keepProgressInUpdate", &R::keepProgressInUpdate);
    });
const TypeRegistration<PathProgressProvider, ProgressProvider> pathType("PathProgressProvider", [](auto& t) {
  t.field("pathHolder", &PathProgressProvider::pathHolder)
      .field("movedObject", &PathProgressProvider::movedObject)
      .field("progressionPathDistance", &PathProgressProvider::progressionPathDistance);
});
const TypeRegistration<AnimatorBonePinRotationProgressProvider, ProgressProvider> bonePinType(
    "AnimatorBonePinRotationProgressProvider", [](auto& t) {
      // Shares two names with targetFields() but does not use it, because the helper also takes
      // the address of the axis and leniency members and so needs a type that has all six.
      t.field("target", &AnimatorBonePinRotationProgressProvider::target)
          .field("movedObject", &AnimatorBonePinRotationProgressProvider::movedObject);
    });

// ---- values, time and states ----
const TypeRegistration<TimedProgressProvider, ProgressProvider> timedType("TimedProgressProvider", [](auto& t) {
  t.field("requiredDuration", &TimedProgressProvider::requiredDuration);
});
const TypeRegistration<CustomValueProgressProvider, ProgressProvider> customValueType(
    "CustomValueProgressProvider", [](auto& t) {
      using R = CustomValueProgressProvider;
      // Data members go through field() and member functions through operation(). The operations
      // are registered under their own strings, so a renamed function needs its string kept or
      // changed on purpose.
      t.field("progress", &R::progress)
          .field("zeroMeansCompletion", &R::zeroMeansCompletion)
          .operation("setProgress", &R::setProgress)
          .operation("addProgress", &R::addProgress);
    });
// Without a builder function the type is registered by name and base only, with no fields listed
// here.
const TypeRegistration<CollisionTriggerProgressProvider, ProgressProvider> collisionTriggerType(
    "CollisionTriggerProgressProvider");
const TypeRegistration<LineRendererCollisionProgressProvider, ProgressProvider> lineCollisionType(
    "LineRendererCollisionProgressProvider",
    [](auto& t) { t.field("lineRenderer", &LineRendererCollisionProgressProvider::lineRenderer); });
const TypeRegistration<AnimationSpeedProgressProvider, ProgressProvider> animationSpeedType(
    "AnimationSpeedProgressProvider", [](auto& t) { t.field("animator", &AnimationSpeedProgressProvider::animator); });
const TypeRegistration<AnimationStateProgressProvider, ProgressProvider> animationStateType(
    "AnimationStateProgressProvider", [](auto& t) {
      using R = AnimationStateProgressProvider;
      // lastProgress is registered next to the settings, so it is exposed under its string like
      // the rest.
      t.field("animator", &R::animator)
          .field("animation", &R::animation)
          .field("lastProgress", &R::lastProgress)
          .field("scale", &R::scale)
          .field("automaticallyDetermineAnimation", &R::automaticallyDetermineAnimation);
    });
// Serves as the base of the two entries that follow. Constants in one source file are constructed
// in the order they are defined, so keeping this one above them registers the base before its
// derived types.
const TypeRegistration<ConditionProgressProvider, ProgressProvider> conditionType("ConditionProgressProvider");
const TypeRegistration<ActiveSceneObjectConditionProgressProvider, ConditionProgressProvider> activeObjectType(
    "ActiveSceneObjectConditionProgressProvider", [](auto& t) {
      using R = ActiveSceneObjectConditionProgressProvider;
      // Names ConditionProgressProvider as its base, not ProgressProvider directly, so the
      // registered chain has one more link.
      t.field("obj", &R::obj).field("reverse", &R::reverse).field("additionalSceneObjects", &R::additionalSceneObjects);
    });
const TypeRegistration<EnabledComponentConditionProgressProvider, ConditionProgressProvider> enabledComponentType(
    "EnabledComponentConditionProgressProvider", [](auto& t) {
      using R = EnabledComponentConditionProgressProvider;
      // Mind the spelling: the field is forceEnable, while the operation is setForceEnabled.
      t.field("component", &R::component)
          .field("forceEnable", &R::forceEnable)
          .operation("setForceEnabled", &R::setForceEnabled);
    });
const TypeRegistration<PaintChannelCounterRatioProgressProvider, ProgressProvider> paintRatioType(
    "PaintChannelCounterRatioProgressProvider", [](auto& t) {
      // Easily confused with the next entry, as both have a counter; this one is aimed by
      // targetRatio, the other by targetCount.
      t.field("counter", &PaintChannelCounterRatioProgressProvider::counter)
          .field("targetRatio", &PaintChannelCounterRatioProgressProvider::targetRatio);
    });
const TypeRegistration<PaintChannelProgressProvider, ProgressProvider> paintCountType(
    "PaintChannelProgressProvider", [](auto& t) {
      t.field("counter", &PaintChannelProgressProvider::counter)
          .field("targetCount", &PaintChannelProgressProvider::targetCount);
    });
const TypeRegistration<BoundingBoxProgressProvider, ProgressProvider> boundingBoxType("BoundingBoxProgressProvider");
// The one entry here registered under TimeProvider, so this registration does not make it a
// ProgressProvider despite its similar name.
const TypeRegistration<ProgressTimeProvider, TimeProvider> progressTimeProviderType("ProgressTimeProvider");

}  // namespace
}  // namespace vandoly
