#pragma once
// Reads a ray-tested line: 1 while the line hits something, 0 while it runs
// clear (the task is to get the line clear). No line: 0.
#include "engine/core/Ref.h"
#include "game/components/DrawLineRendererBetween.h"
#include "game/timeline/ProgressProvider.h"

namespace vandoly {

class LineRendererCollisionProgressProvider : public ProgressProvider {
 public:
  engine::Ref<DrawLineRendererBetween> lineRenderer;

  float getProgress() override { return lineRenderer && lineRenderer->colliding ? 1.0f : 0.0f; }
};

}  // namespace vandoly
