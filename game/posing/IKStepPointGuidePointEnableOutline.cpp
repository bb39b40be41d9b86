/*
 * Adds an outline component to the objects of the guide points whose effector matches, in the
 * configure pass.
 */
#include "game/posing/IKStepPointGuidePointEnableOutline.h"

#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/posing/EnableGuidePointOutline.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepPointGuidePointEnableOutline, IKStepPointConfiguration> registration(
    "IKStepPointGuidePointEnableOutline",
    [](auto& t) { t.field("effectorType", &IKStepPointGuidePointEnableOutline::effectorType); });

}  // namespace

void IKStepPointGuidePointEnableOutline::configure(IKStepPoint& stepPoint) {
  // Nothing here looks for an existing outline, so a second call on the same points would add the
  // component again.
  for (const engine::Ref<IKGuidePoint>& point : stepPoint.guidePoints)
    if (point && point->effectorType == effectorType) point->object().addComponent<EnableGuidePointOutline>();
}

}  // namespace vandoly
