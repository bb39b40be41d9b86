#include "game/components/SnapToClosestPathPoint.h"

#include "engine/math/Vector.h"
#include "engine/runtime/Time.h"
#include "game/path/VertexPath.h"

namespace vandoly {

void SnapToClosestPathPoint::onActivate() {
  if (!snapImmediatelyWhenEnabled || !targetToSnap || !bendwire) return;
  targetToSnap->setPosition(bendwire->path().GetClosestPointOnPath(targetToSnap->position()));
}

void SnapToClosestPathPoint::onUpdate() {
  if (!targetToSnap || !bendwire) return;
  // The path is asked for each time: the bendwire keeps it sampled and
  // replaces it when it is edited.
  const engine::Vec3 position = targetToSnap->position();
  engine::Vec3 step = bendwire->path().GetClosestPointOnPath(position) - position;
  if (smooth) step = engine::math::clampMagnitude(step, maxDistanceMovedPerSecond * engine::Time::deltaTime());
  targetToSnap->setPosition(position + step);
}

}  // namespace vandoly
