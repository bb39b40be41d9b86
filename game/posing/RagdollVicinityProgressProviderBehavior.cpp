/*
 * Reports how near a guide point is to its target, with optional easing, and completes it by
 * gliding the control point there. The glide takes time, so `autocompleting` covers the span from
 * its start until its callback sets the point's `autocompleted`.
 */
#include "game/posing/RagdollVicinityProgressProviderBehavior.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "game/posing/RagdollGuidePoint.h"
#include "game/timeline/VicinityProgressProvider.h"

namespace vandoly {
namespace {

using C = RagdollVicinityProgressProviderBehavior;
const engine::TypeRegistration<C, RagdollGuidePointProgressProviderBehavior> registration(
    "RagdollVicinityProgressProviderBehavior",
    [](auto& t) { t.field("progressProvider", &C::progressProvider).field("progressEase", &C::progressEase); });

}  // namespace

void RagdollVicinityProgressProviderBehavior::onCreate() {
  progressProvider = object().getComponent<VicinityProgressProvider>();
}

float RagdollVicinityProgressProviderBehavior::getProgress() {
  if (!progressProvider) return 1.0f;
  const float p = progressProvider->getProgress();
  // The easing reshapes the value between 0 and 1; a quadratic ease-in, for example, would turn
  // 0.5 into 0.25.
  return progressEase == engine::Ease::Linear ? p : engine::Easing::easedValue(0.0f, 1.0f, p, progressEase);
}

void RagdollVicinityProgressProviderBehavior::autocomplete(float duration) {
  RagdollGuidePoint* point = guidePoint.get();
  if (!point || point->autocompleted || autocompleting || !point->controlPoint || !progressProvider) return;
  autocompleting = true;
  point->cancelTouch();
  // Made kinematic before the tween starts, so that forces and joints do not push the body off its
  // way.
  if (point->rb) point->rb->setIsKinematic(true);
  // The point may be destroyed before the tween ends; the callback then finds a null Ref and
  // leaves.
  engine::Ref<RagdollGuidePoint> owner = point;
  engine::TransformTweens::move(*point->controlPoint, progressProvider->getTargetPosition(), duration)
      .onComplete([owner] {
        if (!owner) return;
        // The position freeze is added to the constraints already set, so a frozen rotation stays
        // frozen.
        if (owner->rb)
          owner->rb->setConstraints(owner->rb->constraints() | engine::RigidbodyConstraints::FreezePosition);
        owner->autocompleted = true;
      });
}

}  // namespace vandoly
