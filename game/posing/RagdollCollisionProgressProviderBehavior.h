#pragma once
// A ragdoll guide point that is done when its limb reaches a trigger volume:
// the progress is that of the CollisionTriggerProgressProvider beside this
// behaviour. An autocompletion request is checked one second later: only if
// the limb is then still inside is the point completed, and by default the
// limb is weighed down (its mass × 10) and the control body freed to physics
// with its position frozen on x and z, so the limb stays where it landed.
// Otherwise the point stays free for a later attempt.
//
// The extra limb mass lasts as long as this behaviour: destroying it (the
// step's content is removed at the step's reset) gives the limb its mass back
// unless something else has changed it since, so a retried step starts from
// the authored mass instead of ten times it.
#include "engine/core/Ref.h"
#include "engine/runtime/Routine.h"
#include "game/posing/RagdollGuidePointProgressProviderBehavior.h"

namespace engine {
class Rigidbody;
}

namespace vandoly {

class CollisionTriggerProgressProvider;

class RagdollCollisionProgressProviderBehavior : public RagdollGuidePointProgressProviderBehavior {
 public:
  static constexpr float kCheckDelaySeconds = 1.0f;
  static constexpr float kLimbMassFactor = 10.0f;

  bool autocompleting = false;
  bool increaseMassAndImmobilizeWhenAutocompleted = true;
  engine::Ref<CollisionTriggerProgressProvider> collisionTriggerProgressProvider;  // taken on creation

  void onCreate() override;
  void onDestroy() override;
  bool canAutocomplete() override { return true; }
  float getGuidePointSpriteScaleForProgress(float) override { return 1.0f; }
  float getProgress() override;
  void autocomplete(float duration) override;

 private:
  engine::Routine completeIfStillInside();
  void weighDownLimb();

  engine::Ref<engine::Rigidbody> weighedLimb_;
  float limbMassBefore_ = 0.0f;
};

}  // namespace vandoly
