/*
 * Passes on the progress of the path component on the same object and, when asked to autocomplete,
 * ends the drag at once instead of moving the limb.
 */
#include "game/posing/RagdollPathProgressProviderBehavior.h"

#include "engine/core/SceneHost.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/ConfigurableJoint.h"
#include "game/posing/RagdollGuidePoint.h"
#include "game/timeline/PathProgressProvider.h"

namespace vandoly {
namespace {

using C = RagdollPathProgressProviderBehavior;
const engine::TypeRegistration<C, RagdollGuidePointProgressProviderBehavior> registration(
    "RagdollPathProgressProviderBehavior", [](auto& t) { t.field("progressProvider", &C::progressProvider); });

}  // namespace

void RagdollPathProgressProviderBehavior::onCreate() {
  progressProvider = object().getComponent<PathProgressProvider>();
}

float RagdollPathProgressProviderBehavior::getProgress() {
  // Without a path component this gives 1, the base's value for no progress.
  return progressProvider ? progressProvider->getProgress() : 1.0f;
}

void RagdollPathProgressProviderBehavior::autocomplete(float) {
  RagdollGuidePoint* point = guidePoint.get();
  // Either flag turns a repeated call into a no-op, so the touch is not cancelled again and the
  // vibration does not fire twice.
  if (!point || point->autocompleted || autocompleting) return;
  autocompleting = true;
  point->cancelTouch();
  // With the joint gone the control body no longer holds the limb. The duration is ignored because
  // nothing glides.
  if (point->controlPoint)
    if (auto* joint = point->controlPoint->object().getComponent<engine::ConfigurableJoint>()) engine::destroy(joint);
  point->autocompleted = true;
  point->triggerVibrationFeedbackForAutocompletion();
}

}  // namespace vandoly
