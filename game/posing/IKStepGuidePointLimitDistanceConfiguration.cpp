#include "game/posing/IKStepGuidePointLimitDistanceConfiguration.h"

#include <vector>

#include "engine/core/SceneHost.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/components/LimitDistanceBetweenObjects.h"
#include "game/posing/IKGuidePoint.h"

namespace vandoly {
namespace {

const engine::TypeRegistration<IKStepGuidePointLimitDistanceConfiguration, IKStepPointConfiguration> registration(
    "IKStepGuidePointLimitDistanceConfiguration",
    [](auto& t) { t.field("distance", &IKStepGuidePointLimitDistanceConfiguration::distance); });

engine::Transform* controlPointOf(const engine::Ref<IKGuidePoint>& point) {
  return point ? point->controlPoint.get() : nullptr;
}

}  // namespace

void IKStepGuidePointLimitDistanceConfiguration::postconfigure(IKStepPoint& stepPoint) {
  const std::vector<engine::Ref<IKGuidePoint>>& points = stepPoint.guidePoints;
  for (size_t i = 1; i < points.size(); ++i) {
    auto* limit = stepPoint.object().addComponent<LimitDistanceBetweenObjects>();
    limit->maxDistance = distance;
    limit->objectA = controlPointOf(points[i - 1]);
    limit->objectB = controlPointOf(points[i]);
  }
}

void IKStepGuidePointLimitDistanceConfiguration::cleanup(IKStepPoint& stepPoint) {
  for (LimitDistanceBetweenObjects* limit : stepPoint.object().getComponents<LimitDistanceBetweenObjects>())
    engine::destroy(limit);
}

}  // namespace vandoly
