#pragma once
// Distance of `movedObject` from the nearer end of a path, measured along the
// path: 1 while it is more than progressionPathDistance from both ends, falling
// to 0 at either end. 1 without a path.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/path/Bendwire.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class PathProgressProvider : public ProgressProvider {
 public:
  engine::Ref<Bendwire> pathHolder;
  engine::Ref<engine::Transform> movedObject;
  float progressionPathDistance = 0.0f;  // units along the path
  float pathLength = 0.0f;               // run-time: the path's length at the last reading
  float lastProgress = 1.0f;             // run-time

  float getProgress() override;
};

}  // namespace vandoly
