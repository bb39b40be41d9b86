/*
 * Feeds a guide point its progress and completes it by tween. getProgress passes on the provider's
 * value, eased if asked; autocomplete glides the handle to the provider's target and sets the
 * point's autocompleted flag only when the glide ends. AnimatorBonePinRotationGuidePoint waits for
 * that flag before it fades its handle out.
 */
#include "game/posing/AnimatorBonePinGuidePointProgressProviderBehavior.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Easing.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "game/posing/GuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<AnimatorBonePinGuidePointProgressProviderBehavior, GuidePointProgressProviderBehavior>
    registration("AnimatorBonePinGuidePointProgressProviderBehavior", [](auto& t) {
      using B = AnimatorBonePinGuidePointProgressProviderBehavior;
      t.field("progressProvider", &B::progressProvider).field("progressEase", &B::progressEase);
    });

}  // namespace

float AnimatorBonePinGuidePointProgressProviderBehavior::getProgress() {
  // Without a provider the point reads as not started, 1.
  const float p = progressProvider ? progressProvider->getProgress() : 1.0f;
  return progressEase == engine::Ease::Linear ? p : engine::Easing::easedValue(0.0f, 1.0f, p, progressEase);
}

void AnimatorBonePinGuidePointProgressProviderBehavior::autocomplete(float duration) {
  GuidePoint* point = guidePoint.get();
  if (autocompleting || !point || point->autocompleted) return;
  autocompleting = true;
  // Ends a drag in progress before the tween takes over the handle's position.
  point->cancelTouch();
  engine::RectTransform* handle = point->controlPoint ? engine::RectTransform::find(point->controlPoint->object()) : nullptr;
  const engine::RectTransform* target = progressProvider ? progressProvider->target.get() : nullptr;
  if (!handle || !target) return;
  // The callback runs after this call has returned, so it holds a Ref and tests it before writing
  // to the point.
  engine::Ref<GuidePoint> completed = point;
  engine::UiTweens::anchorPos(*handle, target->anchoredPosition(), duration).onComplete([completed] {
    if (completed) completed->autocompleted = true;
  });
}

}  // namespace vandoly
