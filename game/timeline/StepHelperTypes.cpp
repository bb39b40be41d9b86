// Registration table of the hand-driven animation updaters, the timeline
// helpers and the step platforms.
#include "engine/core/MathCodecs.h"
#include "engine/core/TypeRegistry.h"
#include "game/timeline/ApplyContinuousTimeOffset.h"
#include "game/timeline/AnimationMetaData.h"
#include "game/timeline/BreakpointStepPoint.h"
#include "game/timeline/EnableObjectOnAdvanceBreakpoint.h"
#include "game/timeline/FadeIntoAnimationTime.h"
#include "game/timeline/OverrideStepAnimationSpeed.h"
#include "game/timeline/OverrideStepDuration.h"
#include "game/timeline/Step.h"
#include "game/timeline/TimelineSlider.h"
#include "game/timeline/EnableWhenTimelineStarts.h"
#include "game/timeline/ForceAdvanceStepPointBreakpoint.h"
#include "game/timeline/ManualAnimationUpdater.h"
#include "game/timeline/ManuallyAdvanceAnimation.h"
#include "game/timeline/NormalizedManualAnimationUpdater.h"
#include "game/timeline/RecalculateSequence.h"
#include "game/timeline/SequenceToggle.h"
#include "game/timeline/SimpleStepPlatformBuilder.h"
#include "game/timeline/StepEnvironment.h"
#include "game/timeline/StepPlatform.h"
#include "game/timeline/StepPlatformBuilderConfiguration.h"
#include "game/timeline/StepProgressBar.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/StepTimelineUpdater.h"
#include "game/timeline/SyncEnabledBasedOnBreakpointActiveness.h"
#include "game/timeline/Timeline.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// The constants in this table matter only for their constructors' effect. Within one source file
// they are initialised from top to bottom, which is why a base type with an entry here stands
// above the types that name it.
const TypeRegistration<ManualAnimationUpdater, Behaviour> manualType("ManualAnimationUpdater", [](auto& t) {
  using U = ManualAnimationUpdater;
  // The strings repeat the members' spelling letter for letter, accumnulatedTime and timeMultipier
  // included. Only the member pointers are checked by the compiler, so a rename has to touch both
  // sides. Methods go through operation instead of field; finished and accumnulatedTime, though
  // running state, are listed as fields beside the settings.
  t.field("animator", &U::animator)
      .field("targetTime", &U::targetTime)
      .field("duration", &U::duration)
      .field("finishListeners", &U::finishListeners)
      .field("finished", &U::finished)
      .field("accumnulatedTime", &U::accumnulatedTime)
      .field("timeMultipier", &U::timeMultipier)
      .field("animateInUpdate", &U::animateInUpdate)
      .operation("advanceAnimation", &U::advanceAnimation)
      .operation("setTime", &U::setTime);
});

// Registered directly under Behaviour, not under ManualAnimationUpdater, so it needs a full list
// of its own even where names such as animator, duration and setTime coincide.
const TypeRegistration<NormalizedManualAnimationUpdater, Behaviour> normalizedType(
    "NormalizedManualAnimationUpdater", [](auto& t) {
      using U = NormalizedManualAnimationUpdater;
      // accumulatedTime is spelt differently from the field in the entry above. Each string
      // belongs to its own type, so the two should not be aligned without checking the members
      // they stand beside.
      t.field("animator", &U::animator)
          .field("animationName", &U::animationName)
          .field("duration", &U::duration)
          .field("accumulatedTime", &U::accumulatedTime)
          .field("totalUpdatedTime", &U::totalUpdatedTime)
          .field("trySupplementMissedFrames", &U::trySupplementMissedFrames)
          .operation("setTime", &U::setTime);
    });

const TypeRegistration<ManuallyAdvanceAnimation, Behaviour> advanceType("ManuallyAdvanceAnimation", [](auto& t) {
  using U = ManuallyAdvanceAnimation;
  // advanceAnimation shares its name with the operation of ManualAnimationUpdater but is bound to
  // this class's method. The alias U is local to each lambda, so it can mean a different class in
  // every entry.
  t.field("animator", &U::animator)
      .field("time", &U::time)
      .field("normalized", &U::normalized)
      .field("animationName", &U::animationName)
      .field("interpolateTime", &U::interpolateTime)
      .field("animationDuration", &U::animationDuration)
      .operation("advanceAnimation", &U::advanceAnimation);
});

const TypeRegistration<FadeIntoAnimationTime, Behaviour> fadeIntoType("FadeIntoAnimationTime", [](auto& t) {
  using F = FadeIntoAnimationTime;
  // Lists data only: with no operation call, this entry offers no method by name.
  t.field("animator", &F::animator)
      .field("animationName", &F::animationName)
      .field("normalizedTime", &F::normalizedTime)
      .field("duration", &F::duration)
      .field("ease", &F::ease);
});

const TypeRegistration<ApplyContinuousTimeOffset, Behaviour> offsetType(
    "ApplyContinuousTimeOffset", [](auto& t) { t.field("offset", &ApplyContinuousTimeOffset::offset); });
// Stands before OverrideStepDuration, which names it as base. It has no lambda because the class
// declares no fields, and since customize is pure virtual it cannot be instantiated itself; only
// derived types can.
const TypeRegistration<StepCustomization, Behaviour> customizationType("StepCustomization");
// Lists just the field this class adds. A further customisation would follow the same pattern:
// StepCustomization as the second template argument and an entry placed below the base's.
const TypeRegistration<OverrideStepDuration, StepCustomization> overrideDurationType(
    "OverrideStepDuration", [](auto& t) { t.field("duration", &OverrideStepDuration::duration); });
// Named with Behaviour as its base, unlike OverrideStepDuration, so this table does not relate it
// to StepCustomization.
const TypeRegistration<OverrideStepAnimationSpeed, Behaviour> overrideSpeedType("OverrideStepAnimationSpeed");
// Without a lambda the entry carries only the name and the base; a member added to the class later
// needs one before it is registered.
const TypeRegistration<EnableObjectOnAdvanceBreakpoint, Behaviour> enableOnAdvanceType(
    "EnableObjectOnAdvanceBreakpoint");
const TypeRegistration<TimelineSlider, Behaviour> timelineSliderType("TimelineSlider", [](auto& t) {
  t.field("timeline", &TimelineSlider::timeline).field("globalTimeAtStart", &TimelineSlider::globalTimeAtStart);
});

const TypeRegistration<RecalculateSequence, Behaviour> recalculateType(
    "RecalculateSequence", [](auto& t) { t.field("sequence", &RecalculateSequence::sequence); });

const TypeRegistration<SequenceToggle, Behaviour> toggleType("SequenceToggle", [](auto& t) {
  // The four members are registered independently of each other; nothing in the entry checks that
  // components, enabledState and delays agree in length or content.
  t.field("components", &SequenceToggle::components)
      .field("enabledState", &SequenceToggle::enabledState)
      .field("delays", &SequenceToggle::delays)
      .field("loop", &SequenceToggle::loop);
});

const TypeRegistration<EnableWhenTimelineStarts, Behaviour> enableOnStartType(
    "EnableWhenTimelineStarts", [](auto& t) {
      t.field("toEnable", &EnableWhenTimelineStarts::toEnable).field("timeline", &EnableWhenTimelineStarts::timeline);
    });

const TypeRegistration<SyncEnabledBasedOnBreakpointActiveness, Behaviour> syncType(
    "SyncEnabledBasedOnBreakpointActiveness", [](auto& t) {
      using S = SyncEnabledBasedOnBreakpointActiveness;
      // The alias keeps the long class name out of the member pointers; it has no effect on the
      // registered strings.
      t.field("updater", &S::updater).field("behaviour", &S::behaviour).field("reverse", &S::reverse);
    });

const TypeRegistration<ForceAdvanceStepPointBreakpoint, Behaviour> forceType(
    "ForceAdvanceStepPointBreakpoint", [](auto& t) {
      t.field("breakpoint", &ForceAdvanceStepPointBreakpoint::breakpoint)
          .field("updater", &ForceAdvanceStepPointBreakpoint::updater);
    });

const TypeRegistration<StepProgressBar, Behaviour> barType("StepProgressBar", [](auto& t) {
  t.field("fillImage", &StepProgressBar::fillImage).field("arrowImage", &StepProgressBar::arrowImage);
});

// skyColor is the one setting listed. The search depths kBuilderDepth and kPlatformDepth are
// compile-time constants of the class, so they cannot be fields and changing them means
// recompiling.
const TypeRegistration<StepEnvironment, Behaviour> environmentType(
    "StepEnvironment", [](auto& t) { t.field("skyColor", &StepEnvironment::skyColor); });
const TypeRegistration<StepPlatform, Behaviour> platformType("StepPlatform");
// Has to stay above SimpleStepPlatformBuilder, which names it as base. StepEnvironment searches
// for this base type, not for a particular builder.
const TypeRegistration<StepPlatformBuilder, Behaviour> builderType("StepPlatformBuilder");
const TypeRegistration<StepPlatformBuilderConfiguration, Behaviour> configurationType(
    "StepPlatformBuilderConfiguration");
const TypeRegistration<SimpleStepPlatformBuilder, StepPlatformBuilder> simpleBuilderType(
    "SimpleStepPlatformBuilder", [](auto& t) {
      using B = SimpleStepPlatformBuilder;
      // These members belong to the simple builder alone; another kind of builder would get its
      // own entry under StepPlatformBuilder with its own list.
      t.field("sideWidth", &B::sideWidth)
          .field("sideHeight", &B::sideHeight)
          .field("sideMaterial", &B::sideMaterial)
          .field("platformMaterial", &B::platformMaterial)
          .field("simpleCubeTemplate", &B::simpleCubeTemplate);
    });

}  // namespace
}  // namespace vandoly
