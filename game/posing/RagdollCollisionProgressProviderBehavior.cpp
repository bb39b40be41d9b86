/*
 * Completes a guide point once a delayed look at the trigger's progress reads 0. A request enters
 * through autocomplete, which starts a coroutine that checks the progress, weighs down the limb if
 * asked, and marks the point completed. The autocompleting flag keeps requests from overlapping,
 * and the remembered limb and mass let destruction undo the extra weight.
 */
#include "game/posing/RagdollCollisionProgressProviderBehavior.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "game/posing/RagdollGuidePoint.h"
#include "game/timeline/CollisionTriggerProgressProvider.h"

namespace vandoly {
namespace {

using C = RagdollCollisionProgressProviderBehavior;
const engine::TypeRegistration<C, RagdollGuidePointProgressProviderBehavior> registration(
    "RagdollCollisionProgressProviderBehavior", [](auto& t) {
      t.field("increaseMassAndImmobilizeWhenAutocompleted", &C::increaseMassAndImmobilizeWhenAutocompleted)
          .field("collisionTriggerProgressProvider", &C::collisionTriggerProgressProvider);
    });

}  // namespace

void RagdollCollisionProgressProviderBehavior::onCreate() {
  collisionTriggerProgressProvider = object().getComponent<CollisionTriggerProgressProvider>();
}

// Only a mass still as this behaviour left it is given back: a configuration
// that has restored the limb's authored mass meanwhile keeps it.
void RagdollCollisionProgressProviderBehavior::onDestroy() {
  // The product is computed as in weighDownLimb, so the exact comparison holds for an untouched
  // mass: 2 became 20 and goes back to 2, while a mass since set to 3 stays 3.
  if (weighedLimb_ && weighedLimb_->mass() == limbMassBefore_ * kLimbMassFactor) weighedLimb_->setMass(limbMassBefore_);
  weighedLimb_ = nullptr;
}

float RagdollCollisionProgressProviderBehavior::getProgress() {
  // Without a provider the progress is 1, so the check for 0 never passes and the point is not
  // completed.
  return collisionTriggerProgressProvider ? collisionTriggerProgressProvider->getProgress() : 1.0f;
}

void RagdollCollisionProgressProviderBehavior::autocomplete(float) {
  RagdollGuidePoint* point = guidePoint.get();
  if (!point || point->autocompleted || !point->allowAutocomplete || autocompleting) return;
  autocompleting = true;
  startRoutine(completeIfStillInside());
}

engine::Routine RagdollCollisionProgressProviderBehavior::completeIfStillInside() {
  co_await engine::waitSeconds(kCheckDelaySeconds);
  autocompleting = false;
  RagdollGuidePoint* point = guidePoint.get();
  if (!point || getProgress() != 0.0f) co_return;
  if (increaseMassAndImmobilizeWhenAutocompleted) weighDownLimb();
  point->triggerVibrationFeedbackForAutocompletion();
  point->autocompleted = true;
}

void RagdollCollisionProgressProviderBehavior::weighDownLimb() {
  RagdollGuidePoint& point = *guidePoint;
  // The test for an empty weighedLimb_ keeps the factor from being applied twice, which would turn
  // 2 into 200 and lose the authored mass.
  if (engine::Rigidbody* limb = point.limbBody(); limb && !weighedLimb_) {
    weighedLimb_ = limb;
    limbMassBefore_ = limb->mass();
    limb->setMass(limbMassBefore_ * kLimbMassFactor);
  }
  if (engine::Rigidbody* control = point.rb.get()) {
    // Added to the constraints already set; y is left as it was.
    control->setConstraints(control->constraints() | engine::RigidbodyConstraints::FreezePositionX |
                            engine::RigidbodyConstraints::FreezePositionZ);
    control->setIsKinematic(false);
  }
}

}  // namespace vandoly
