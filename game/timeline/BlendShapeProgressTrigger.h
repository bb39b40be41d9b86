#pragma once
// In range while one guide line's deflection (its ratio, −1..1) lies within
// progress ± variance, bounds included. Looked at every frame, and only when
// the line has moved: a still line reports nothing.
#include "engine/core/Ref.h"
#include "game/timeline/ProgressTrigger.h"

namespace vandoly {

class BlendShapeGuideLine;

class BlendShapeProgressTrigger : public ProgressTrigger {
 public:
  float progress = 0.0f;  // centre of the window
  float variance = 0.0f;  // half its width
  engine::Ref<BlendShapeGuideLine> blendShapeGuide;
  float lastFrameGuideProgress = 0.0f;  // run-time

  void onUpdate() override;
};

}  // namespace vandoly
