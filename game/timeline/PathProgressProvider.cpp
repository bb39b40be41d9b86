#include "game/timeline/PathProgressProvider.h"

#include "engine/math/Mathf.h"
#include "game/path/VertexPath.h"

namespace vandoly {

// The holder's path is asked for at each reading: it is resampled after edits.
float PathProgressProvider::getProgress() {
  if (!pathHolder || !movedObject) return 1.0f;
  const VertexPath& path = pathHolder->path();
  pathLength = path.length();
  const float along = path.GetClosestDistanceAlongPath(movedObject->position());
  // A progressionPathDistance of 0 makes both tests fail, so no division by 0.
  float result = 1.0f;
  if (along < progressionPathDistance) result = along / progressionPathDistance;
  if (along > pathLength - progressionPathDistance) result = (pathLength - along) / progressionPathDistance;
  lastProgress = engine::math::clamp01(result);
  return lastProgress;
}

}  // namespace vandoly
