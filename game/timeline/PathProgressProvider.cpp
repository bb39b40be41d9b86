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
  float result = 1.0f;
  if (along < progressionPathDistance) {
    const auto r = guard_.divide(*this, "progressionPathDistance", along, progressionPathDistance);
    if (r) result = *r;
  }
  if (along > pathLength - progressionPathDistance) {
    const auto r = guard_.divide(*this, "progressionPathDistance", pathLength - along, progressionPathDistance);
    if (r) result = *r;
  }
  lastProgress = engine::math::clamp01(result);
  return lastProgress;
}

}  // namespace vandoly
