// Registration of the timeline updaters, the breakpoint step points, the step
// runner level with its capabilities, and the characters they read.
#include "engine/core/TypeRegistry.h"
#include "game/timeline/AdvanceBreakpointContinueButtonBehavior.h"
#include "game/timeline/DraggableStepPoint.h"
#include "game/timeline/EnemyCharacter.h"
#include "game/timeline/EnemyTimelineUpdater.h"
#include "game/timeline/GameplayStateIconVisualizer.h"
#include "game/timeline/IKGameplayCapability.h"
#include "game/timeline/LinearStepTimelineUpdater.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/PlayerDependentStepTimelineUpdater.h"
#include "game/timeline/SliderGameplayCapability.h"
#include "game/timeline/SliderStepPoint.h"
#include "game/timeline/SliderStepTimelineUpdater.h"
#include "game/timeline/SlowMoGameplayCapability.h"
#include "game/timeline/StepRunnerLevel.h"
#include "game/timeline/StepSequence.h"
#include "game/timeline/SwitchPlayerDependentSequence.h"
#include "game/timeline/Timeline.h"
#include "game/timeline/TimelineMap.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// A pointer to a virtual method dispatches on the object's real type, so forceAdvanceBreakpoint
// called through this entry runs the LinearStepTimelineUpdater override on such an updater.
const TypeRegistration<StepTimelineUpdater, Behaviour> updaterType("StepTimelineUpdater", [](auto& t) {
  using U = StepTimelineUpdater;
  // Some of these settings are also run-time state. LinearStepTimelineUpdater turns autoplay on at
  // the first touch while autoplayWhenTouchDown is set, and its tweens write over timeScale, so
  // both hold starting values only.
  t.field("stepSequence", &U::stepSequence)
      .field("autoplay", &U::autoplay)
      .field("backwards", &U::backwards)
      .field("timeScale", &U::timeScale)
      .field("autoplayWhenTouchDown", &U::autoplayWhenTouchDown)
      .field("dependsOnPlayer", &U::dependsOnPlayer)
      .field("requiredDelayedTick", &U::requiredDelayedTick)
      .operation("forceAdvanceBreakpoint", &U::forceAdvanceBreakpoint)
      .operation("setAutoplayWhenTouchDown", &U::setAutoplayWhenTouchDown);
});

// State such as breakpoint, touch timing and stopOnBreakpoints is not listed. A stopOnBreakpoints
// value set before the start would be lost anyway, since onStart overwrites it from the remote
// switch.
const TypeRegistration<LinearStepTimelineUpdater, StepTimelineUpdater> linearType(
    "LinearStepTimelineUpdater", [](auto& t) {
      using U = LinearStepTimelineUpdater;
      // introDuration and forceNonSloMoAtTheEndSeconds are compared with the playhead's global
      // time in seconds, and 0 turns either off. forceNoSloMo is tested first in
      // shouldTimeScaleBeSlowMo and so outranks the touch state. The operation eases towards
      // slowMoTimeScale, so it uses that field's value at the time of the call.
      t.field("slowMoTimeScale", &U::slowMoTimeScale)
          .field("introDuration", &U::introDuration)
          .field("applyTimeScaleEaseAfterBreakpoint", &U::applyTimeScaleEaseAfterBreakpoint)
          .field("forceNonSloMoAtTheEndSeconds", &U::forceNonSloMoAtTheEndSeconds)
          .field("forceNoSloMo", &U::forceNoSloMo)
          .field("requireNonSloMoAfterBreakpoint", &U::requireNonSloMoAfterBreakpoint)
          .operation("enforceNoSloMoForDuration", &U::enforceNoSloMoForDuration);
    });

// This type is the base of the enemy and the player-dependent updater below, so its entry has to
// stay above theirs to be initialised first.
const TypeRegistration<FollowerTimelineUpdater, StepTimelineUpdater> followerType(
    "FollowerTimelineUpdater", [](auto& t) {
      t.field("playerTimeline", &FollowerTimelineUpdater::playerTimeline)
          .field("globalTimeToEnable", &FollowerTimelineUpdater::globalTimeToEnable);
    });

// playerTimeline and globalTimeToEnable are not repeated here; they are listed under
// FollowerTimelineUpdater, two levels below Behaviour.
const TypeRegistration<EnemyTimelineUpdater, FollowerTimelineUpdater> enemyUpdaterType(
    "EnemyTimelineUpdater", [](auto& t) {
      using U = EnemyTimelineUpdater;
      t.field("disableEnemySceneObjectWhenPaused", &U::disableEnemySceneObjectWhenPaused)
          .field("assignObstacleHitRewindToGlobalEnableTime", &U::assignObstacleHitRewindToGlobalEnableTime)
          .field("slowDownForIk", &U::slowDownForIk)
          .field("applyPlayerScale", &U::applyPlayerScale)
          .field("timeScaleMultiplierWhenPlayerHit", &U::timeScaleMultiplierWhenPlayerHit)
          .field("normalTimeScale", &U::normalTimeScale);
    });

// globalTimeOffset is a field, while refreshPlayerTimeline is an operation: one is a value to set,
// the other a method to call by name.
const TypeRegistration<PlayerDependentStepTimelineUpdater, FollowerTimelineUpdater> dependentType(
    "PlayerDependentStepTimelineUpdater", [](auto& t) {
      t.field("globalTimeOffset", &PlayerDependentStepTimelineUpdater::globalTimeOffset)
          .operation("refreshPlayerTimeline", &PlayerDependentStepTimelineUpdater::refreshPlayerTimeline);
    });

// The slider updater adds an operation under a name of its own, so it does not hide the
// forceAdvanceBreakpoint operation listed for the base.
const TypeRegistration<SliderStepTimelineUpdater, StepTimelineUpdater> sliderUpdaterType(
    "SliderStepTimelineUpdater", [](auto& t) {
      t.operation("forceAdvanceSliderBreakpoint", &SliderStepTimelineUpdater::forceAdvanceSliderBreakpoint);
    });

// Registered without members, mainly useful as the named base of the entry that follows.
const TypeRegistration<PlayerSuccessBehavior, Behaviour> successType("PlayerSuccessBehavior");
const TypeRegistration<SwitchPlayerDependentSequence, PlayerSuccessBehavior> switchDependentType(
    "SwitchPlayerDependentSequence", [](auto& t) {
      using B = SwitchPlayerDependentSequence;
      t.field("playerDependentUpdater", &B::playerDependentUpdater)
          .field("keepPreviousTimelineOffset", &B::keepPreviousTimelineOffset)
          .field("waitForEndOfFrame", &B::waitForEndOfFrame);
    });

const TypeRegistration<TimelineMap, Behaviour> timelineMapType("TimelineMap", [](auto& t) {
  t.field("from", &TimelineMap::from).field("to", &TimelineMap::to).field("interval", &TimelineMap::interval);
});

// StepPoint, the base, has no entry in this namespace, so nothing here settles whether it is
// registered earlier; the two breakpoint types further down do follow their bases.
const TypeRegistration<BreakpointStepPoint, StepPoint> breakpointType("BreakpointStepPoint", [](auto& t) {
  using P = BreakpointStepPoint;
  // LinearStepTimelineUpdater::forceAdvanceBreakpoint calls forceDeactivate and copies
  // requireNonSloMoAfterBreakpoint from the point. A copied 0 does not mean no pause: the updater
  // then uses its default of 3 s.
  t.field("requireNonSloMoAfterBreakpoint", &P::requireNonSloMoAfterBreakpoint)
      .field("forceSlowMoAfterBreakpoint", &P::forceSlowMoAfterBreakpoint)
      .field("allowKilling", &P::allowKilling)
      .operation("forceDeactivate", &P::forceDeactivate);
});

// The linear updater goes through the draggable points of the sequence chain and offers each the
// current time, so a plain BreakpointStepPoint is not picked up by that search.
const TypeRegistration<DraggableStepPoint, BreakpointStepPoint> draggableType("DraggableStepPoint", [](auto& t) {
  using P = DraggableStepPoint;
  t.field("sliderStepTime", &P::sliderStepTime)
      .field("ease", &P::ease)
      .field("advanceTimeBasedOnProgress", &P::advanceTimeBasedOnProgress)
      .field("leadUpScale", &P::leadUpScale)
      .operation("allowReactivating", &P::allowReactivating);
});

// A slider point is a draggable point with a direction, so its sliderStepTime and ease are found
// in the entry above.
const TypeRegistration<SliderStepPoint, DraggableStepPoint> sliderPointType("SliderStepPoint", [](auto& t) {
  using P = SliderStepPoint;
  t.field("reversed", &P::reversed)
      .field("vertical", &P::vertical)
      .field("deactivateWhenProgressNearOne", &P::deactivateWhenProgressNearOne);
});

// This breakpoint is the button behaviour's own setting. The linear updater's member of the same
// name is run-time state and is not registered.
const TypeRegistration<AdvanceBreakpointContinueButtonBehavior, ContinueButtonBehavior> advanceType(
    "AdvanceBreakpointContinueButtonBehavior",
    [](auto& t) { t.field("breakpoint", &AdvanceBreakpointContinueButtonBehavior::breakpoint); });

// KillPlayer finds the level among its parents and reads `player` from it; with that field unset
// it does nothing.
const TypeRegistration<StepRunnerLevel, IKLevel> levelType("StepRunnerLevel", [](auto& t) {
  t.field("player", &StepRunnerLevel::player).field("runner", &StepRunnerLevel::runner);
});

// The string "updater" comes back for Character below. Each use belongs to the type whose callback
// lists it, so the two do not clash.
const TypeRegistration<GameplayCapability, Behaviour> capabilityType("GameplayCapability", [](auto& t) {
  t.field("updater", &GameplayCapability::updater);
});
// IKGameplayCapability declares no data of its own, only overrides, so its name and base are all
// there is to register. The same form serves the two capabilities after it.
const TypeRegistration<IKGameplayCapability, GameplayCapability> ikCapabilityType("IKGameplayCapability");
const TypeRegistration<SliderGameplayCapability, GameplayCapability> sliderCapabilityType("SliderGameplayCapability");
const TypeRegistration<SlowMoGameplayCapability, GameplayCapability> slowMoCapabilityType("SlowMoGameplayCapability");

const TypeRegistration<GameplayStateIconVisualizer, Behaviour> iconType("GameplayStateIconVisualizer", [](auto& t) {
  t.field("pauseImage", &GameplayStateIconVisualizer::pauseImage)
      .field("playImage", &GameplayStateIconVisualizer::playImage)
      .field("fastForwardImage", &GameplayStateIconVisualizer::fastForwardImage);
});

// The player and enemy entries below name Character as their base, so this one comes before them
// and holds the updater field they share.
const TypeRegistration<Character, Behaviour> characterType("Character",
                                                           [](auto& t) { t.field("updater", &Character::updater); });
// Only the player's own settings are listed. die, which KillPlayer calls directly in C++, is not
// exposed as an operation here.
const TypeRegistration<PlayerCharacter, Character> playerType("PlayerCharacter", [](auto& t) {
  t.field("recoveryDuration", &PlayerCharacter::recoveryDuration).field("ease", &PlayerCharacter::ease);
});
// StepObstacle's enemyCharacter field is registered in another source file, and the order between
// the two files is not fixed, so neither entry may rely on the other during static initialisation.
const TypeRegistration<EnemyCharacter, Character> enemyType("EnemyCharacter", [](auto& t) {
  t.field("killPlayerOnCollision", &EnemyCharacter::killPlayerOnCollision);
});

}  // namespace
}  // namespace vandoly
