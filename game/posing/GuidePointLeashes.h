#pragma once
// The leash the step-point configurations put between consecutive guide
// points (in list order): one LimitDistanceBetweenObjects per pair on the
// step point's object, keeping their control points at most `distance` apart
// (the earlier point's as the first object), and the removal of every one of
// them at the step point's reset.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace vandoly {

class GuidePointLeashes {
 public:
  template <typename Point>
  static void leash(engine::SceneObject& holder, const std::vector<engine::Ref<Point>>& points, float distance) {
    std::vector<engine::Transform*> controlPoints;
    controlPoints.reserve(points.size());
    for (const engine::Ref<Point>& p : points) controlPoints.push_back(p ? p->controlPoint.get() : nullptr);
    leashControlPoints(holder, controlPoints, distance);
  }
  static void leashControlPoints(engine::SceneObject& holder, const std::vector<engine::Transform*>& controlPoints,
                                 float distance);
  static void removeAll(engine::SceneObject& holder);
};

}  // namespace vandoly
