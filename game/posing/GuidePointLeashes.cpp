/*
 * Adds and removes the distance limits that chain neighbouring control points together, all of
 * them stored as components on one holder.
 */
#include "game/posing/GuidePointLeashes.h"

#include "engine/core/SceneHost.h"
#include "game/components/LimitDistanceBetweenObjects.h"

namespace vandoly {

void GuidePointLeashes::leashControlPoints(engine::SceneObject& holder,
                                           const std::vector<engine::Transform*>& controlPoints, float distance) {
  // Starting at 1 pairs each entry with the one before it: four points get three limits, while an
  // empty or single-entry list gets none.
  for (size_t i = 1; i < controlPoints.size(); ++i) {
    auto* limit = holder.addComponent<LimitDistanceBetweenObjects>();
    limit->maxDistance = distance;
    limit->objectA = controlPoints[i - 1];
    limit->objectB = controlPoints[i];
  }
}

void GuidePointLeashes::removeAll(engine::SceneObject& holder) {
  for (LimitDistanceBetweenObjects* limit : holder.getComponents<LimitDistanceBetweenObjects>()) engine::destroy(limit);
}

}  // namespace vandoly
