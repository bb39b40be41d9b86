// Registration of the success and failure behaviours of characters.
#include "engine/core/TypeRegistry.h"
#include "game/timeline/AnimationClipSuccessBehavior.h"
#include "game/timeline/AnimationFailureBehavior.h"
#include "game/timeline/AnimationSuccessBehavior.h"
#include "game/timeline/CompositePlayerFailureBehavior.h"
#include "game/timeline/CompositePlayerSuccessBehavior.h"
#include "game/timeline/EnableSceneObjectPlayerSuccessBehavior.h"
#include "game/timeline/EnemyRagdollFailureBehavior.h"
#include "game/timeline/EnemyResurrectBehavior.h"
#include "game/timeline/EnemyTimelineListener.h"
#include "game/timeline/ForceAdvanceBreakpointSuccessBehavior.h"
#include "game/timeline/KillPlayer.h"
#include "game/timeline/PlayerCharacter.h"
#include "game/timeline/SwitchSequencePlayerSuccessBehavior.h"
#include "game/timeline/Timeline.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// ---- success ----
const TypeRegistration<FinishingSuccessBehavior, PlayerSuccessBehavior> finishingSuccessType(
    "FinishingSuccessBehavior", [](auto& t) {
      // The name strings are separate from the C++ members: renaming a member forces a change to
      // the pointer here, but not to the string. The two fields belong to the class that the
      // animation behaviours below derive from.
      t.field("finishLevel", &FinishingSuccessBehavior::finishLevel)
          .field("finishDelay", &FinishingSuccessBehavior::finishDelay);
    });
// The second template argument names the base, here the finishing behaviour. The base's entry
// stands above, and objects in one source file are initialised from top to bottom. Character's own
// default adds this type by code, in which case its fields keep the class's initial values.
const TypeRegistration<AnimationSuccessBehavior, FinishingSuccessBehavior> animationSuccessType(
    "AnimationSuccessBehavior", [](auto& t) {
      t.field("animationTrigger", &AnimationSuccessBehavior::animationTrigger)
          .field("applyRootMotion", &AnimationSuccessBehavior::applyRootMotion);
    });
// Also derives from the finishing behaviour, so it has a finish delay and level flag besides its
// clip.
const TypeRegistration<AnimationClipSuccessBehavior, FinishingSuccessBehavior> animationClipSuccessType(
    "AnimationClipSuccessBehavior", [](auto& t) { t.field("clip", &AnimationClipSuccessBehavior::clip); });
// Has no fields here: Character's lookup clears and refills the member list each time it finds
// several behaviours.
const TypeRegistration<CompositePlayerSuccessBehavior, PlayerSuccessBehavior> compositeSuccessType(
    "CompositePlayerSuccessBehavior");
const TypeRegistration<EnableSceneObjectPlayerSuccessBehavior, PlayerSuccessBehavior> enableObjectsSuccessType(
    "EnableSceneObjectPlayerSuccessBehavior",
    [](auto& t) { t.field("objects", &EnableSceneObjectPlayerSuccessBehavior::objects); });
const TypeRegistration<SwitchSequencePlayerSuccessBehavior, PlayerSuccessBehavior> switchSequenceSuccessType(
    "SwitchSequencePlayerSuccessBehavior",
    [](auto& t) { t.field("player", &SwitchSequencePlayerSuccessBehavior::player); });
const TypeRegistration<ForceAdvanceBreakpointSuccessBehavior, PlayerSuccessBehavior> forceAdvanceSuccessType(
    "ForceAdvanceBreakpointSuccessBehavior");

// ---- failure ----
const TypeRegistration<PlayerFailureBehavior, Behaviour> failureType("PlayerFailureBehavior", [](auto& t) {
  // These belong to the failure base, so every failure type below has them as members, whichever
  // fields it adds.
  t.field("forceRewindToGlobalTimeWhenHit", &PlayerFailureBehavior::forceRewindToGlobalTimeWhenHit)
      .field("allowRewinding", &PlayerFailureBehavior::allowRewinding);
});
// The default that Character adds when it finds no failure behaviour; it then starts with the
// class's initial values.
const TypeRegistration<RagdollFailureBehavior, PlayerFailureBehavior> ragdollFailureType(
    "RagdollFailureBehavior", [](auto& t) {
      t.field("failAnimationTrigger", &RagdollFailureBehavior::failAnimationTrigger)
          .field("muscleWeight", &RagdollFailureBehavior::muscleWeight);
    });
// Two steps from the failure base, by way of the ragdoll behaviour, so it also has that one's
// trigger and muscle weight.
const TypeRegistration<EnemyRagdollFailureBehavior, RagdollFailureBehavior> enemyRagdollFailureType(
    "EnemyRagdollFailureBehavior", [](auto& t) {
      t.field("resurrections", &EnemyRagdollFailureBehavior::resurrections)
          .field("forceScale", &EnemyRagdollFailureBehavior::forceScale);
    });
// As with the success composite, the member list is filled by the lookup and is not a field.
const TypeRegistration<CompositePlayerFailureBehavior, PlayerFailureBehavior> compositeFailureType(
    "CompositePlayerFailureBehavior");
const TypeRegistration<AnimationFailureBehavior, PlayerFailureBehavior> animationFailureType(
    "AnimationFailureBehavior", [](auto& t) { t.field("animationTrigger", &AnimationFailureBehavior::animationTrigger); });

// Derives from Behaviour directly, so Character's lookups, which test for the two families, pass
// it over.
const TypeRegistration<KillPlayer, Behaviour> killPlayerType("KillPlayer");
const TypeRegistration<EnemyTimelineListener, Behaviour> enemyTimelineListenerType(
    "EnemyTimelineListener", [](auto& t) {
      t.field("playerTimeline", &EnemyTimelineListener::playerTimeline)
          .field("enemyTimeline", &EnemyTimelineListener::enemyTimeline);
    });

}  // namespace
}  // namespace vandoly
