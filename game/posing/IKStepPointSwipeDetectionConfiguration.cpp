/*
 * Looks for a swipe detector from the step's guide-point container in postconfigure and hands it
 * the progress threshold. Without a container or a detector the setting has no effect.
 */
#include "game/posing/IKStepPointSwipeDetectionConfiguration.h"

#include "engine/core/TypeRegistry.h"
#include "game/common/TransformUtils.h"
#include "game/posing/SwipeDetector.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepPointSwipeDetectionConfiguration, IKStepPointConfiguration> registration(
    "IKStepPointSwipeDetectionConfiguration", [](auto& t) {
      t.field("minProgressChangeToAdvance", &IKStepPointSwipeDetectionConfiguration::minProgressChangeToAdvance);
    });

}  // namespace

void IKStepPointSwipeDetectionConfiguration::postconfigure(IKStepPoint& stepPoint) {
  engine::SceneObject* container = stepPoint.guidePointsContainer.get();
  if (!container) return;
  // The search starts at the container rather than at the step, and only the one detector it
  // returns gets the threshold.
  if (auto* detector = TransformUtils::find<SwipeDetector>(&container->transform(), IKStepPoint::kSearchDepth))
    detector->minProgressChangeToAdvance = minProgressChangeToAdvance;
}

}  // namespace vandoly
