/*
 * Turns a derived behaviour's measurement into progress and, on completion, into a glide of the
 * control point. The finger is released first, the target is put on the touch plane, and a tween
 * then does the moving.
 */
#include "game/posing/GlideToTargetProgressBehavior.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TransformTweens.h"
#include "game/posing/GuidePoint.h"
#include "game/posing/TouchPlane.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<GlideToTargetProgressBehavior, GuidePointProgressProviderBehavior> registration(
    "GlideToTargetProgressBehavior",
    [](auto& t) { t.field("progressEase", &GlideToTargetProgressBehavior::progressEase); });

}  // namespace

float GlideToTargetProgressBehavior::getProgress() {
  const float p = measuredProgress();
  return progressEase == engine::Ease::Linear ? p : engine::Easing::easedValue(0.0f, 1.0f, p, progressEase);
}

void GlideToTargetProgressBehavior::autocomplete(float duration) {
  GuidePoint* point = guidePoint.get();
  // The flag is not cleared here, so a repeated call starts no second glide.
  if (autocompleting || !point || point->autocompleted) return;
  engine::Vec3 end;
  if (!targetPosition(end) || !point->controlPoint) return;
  autocompleting = true;
  point->cancelTouch();
  if (TouchPlane* plane = point->findTouchPlane()) end = plane->snapToPlane(end);
  // The callback runs after the tween, when the point may be gone, so it checks this reference
  // first.
  engine::Ref<GuidePoint> completed = point;
  engine::TransformTweens::move(*point->controlPoint, end, duration).onComplete([completed] {
    if (completed) completed->autocompleted = true;
  });
}

}  // namespace vandoly
