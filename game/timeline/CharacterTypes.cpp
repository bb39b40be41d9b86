// Registration of the success and failure behaviours of characters.
#include "engine/core/TypeRegistry.h"
#include "game/timeline/AnimationSuccessBehavior.h"
#include "game/timeline/CompositePlayerFailureBehavior.h"
#include "game/timeline/CompositePlayerSuccessBehavior.h"
#include "game/timeline/EnemyRagdollFailureBehavior.h"
#include "game/timeline/KillPlayer.h"

namespace vandoly {
namespace {

using engine::Behaviour;
using engine::TypeRegistration;

// ---- success ----
const TypeRegistration<AnimationSuccessBehavior, PlayerSuccessBehavior> animationSuccessType(
    "AnimationSuccessBehavior", [](auto& t) {
      using R = AnimationSuccessBehavior;
      t.field("animationTrigger", &R::animationTrigger)
          .field("finishLevel", &R::finishLevel)
          .field("finishDelay", &R::finishDelay)
          .field("applyRootMotion", &R::applyRootMotion);
    });
const TypeRegistration<CompositePlayerSuccessBehavior, PlayerSuccessBehavior> compositeSuccessType(
    "CompositePlayerSuccessBehavior");

// ---- failure ----
const TypeRegistration<PlayerFailureBehavior, Behaviour> failureType("PlayerFailureBehavior", [](auto& t) {
  t.field("forceRewindToGlobalTimeWhenHit", &PlayerFailureBehavior::forceRewindToGlobalTimeWhenHit)
      .field("allowRewinding", &PlayerFailureBehavior::allowRewinding);
});
const TypeRegistration<RagdollFailureBehavior, PlayerFailureBehavior> ragdollFailureType(
    "RagdollFailureBehavior", [](auto& t) {
      t.field("failAnimationTrigger", &RagdollFailureBehavior::failAnimationTrigger)
          .field("muscleWeight", &RagdollFailureBehavior::muscleWeight);
    });
const TypeRegistration<EnemyRagdollFailureBehavior, RagdollFailureBehavior> enemyRagdollFailureType(
    "EnemyRagdollFailureBehavior", [](auto& t) { t.field("forceScale", &EnemyRagdollFailureBehavior::forceScale); });
const TypeRegistration<CompositePlayerFailureBehavior, PlayerFailureBehavior> compositeFailureType(
    "CompositePlayerFailureBehavior");

const TypeRegistration<KillPlayer, Behaviour> killPlayerType("KillPlayer");

}  // namespace
}  // namespace vandoly
